#pragma once

// The whole program as start-up builds it, for tests that look at every window: the
// application windows built whole, and a fresh instance of each dialog (the one a user gets),
// each shown at its normal size so that its layout has placed every control.

#include "BancoEditori.h"

#include "programma/AvvioProgramma.h"
#include "ui/LogicaScheda.h"

#include <QRegularExpression>

#include <map>
#include <memory>

class ProvaProgramma
{
public:
    BancoEditori banco;

    void avvia()
    {
        banco.prepara();
        AvviaProgramma();
        for (const QString &nome : Finestre::nomi())
            if (auto *l = dynamic_cast<LogicaScheda *>(Finestre::trova(nome))) l->Attiva();
    }

    void chiudi()
    {
        m_dialoghi.clear();
        ChiudiProgramma();
        banco.chiudi();
    }

    // The window registered as nome, shown at its normal (not maximised) size; for a dialog
    // class a fresh instance made by its factory. nullptr for an unknown name.
    QWidget *finestra(const QString &nome)
    {
        QWidget *w = nullptr;
        if (auto it = m_dialoghi.find(nome); it != m_dialoghi.end()) {
            w = it->second.get();
        } else if (const Finestre::Fabbrica crea = Finestre::fabbrica(nome)) {
            w = crea(nullptr);
            m_dialoghi[nome].reset(w);
        } else {
            w = Finestre::trova(nome);
        }
        if (!w) return nullptr;
        if (!w->isVisible()) {
            w->setWindowState(Qt::WindowNoState);
            w->show();
            QCoreApplication::processEvents();
        }
        return w;
    }

    // The controls of the window nome whose object names match schema whole; the test fails
    // when the window is unknown or no control matches.
    QList<QWidget *> controlli(const QString &nome, const QString &schema)
    {
        QList<QWidget *> trovati;
        QWidget *w = finestra(nome);
        [&] { QVERIFY2(w, qPrintable(nome)); }();
        if (!w) return trovati;
        const QRegularExpression re(QRegularExpression::anchoredPattern(schema));
        for (QWidget *c : w->findChildren<QWidget *>())
            if (re.match(c->objectName()).hasMatch()) trovati << c;
        [&] { QVERIFY2(!trovati.isEmpty(), qPrintable(schema + QStringLiteral(": nessuno"))); }();
        return trovati;
    }

private:
    std::map<QString, std::unique_ptr<QWidget>> m_dialoghi;
};
