#pragma once

// A bench for the record editors: a temporary program folder, the messages and shell calls
// recorded, typing as the keyboard does, and the archive's bytes.

#include "common/Ambiente.h"
#include "ui/EditorScheda.h"
#include "ui/ErroriReport.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"
#include "ui/UscitaReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

struct Messaggio {
    Messaggi::Tipo tipo;
    QString testo;
};

class BancoEditori
{
public:
    std::unique_ptr<QTemporaryDir> cartella;
    QList<Messaggio> messaggi;
    QStringList aperti;       // texts handed to the shell
    QStringList erroriReport; // a report's failures (ErroriReport), apart from the messages
    QList<QList<PaginaReport>> stampe;
    QMessageBox::StandardButton risposta = QMessageBox::Yes;

    void prepara()
    {
        cartella = std::make_unique<QTemporaryDir>();
        ImpostaCartellaProgramma(cartella->path());
        ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
        messaggi.clear();
        aperti.clear();
        erroriReport.clear();
        stampe.clear();
        risposta = QMessageBox::Yes;
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi.append({r.tipo, r.testo});
            return r.tipo == Messaggi::Tipo::Domanda ? risposta : QMessageBox::Ok;
        });
        Shell::impostaRegistratore([this](const QString &t) { aperti << t; });
        ImpostaSegnalatoreErrori([this](QWidget *, const QString &t) { erroriReport << t; });
        UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
            // Prints are recorded; previews and PDF files go to their devices.
            if (r.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(r, w);
            stampe.append(r.pagine);
            return EsitoReport{};
        });
    }

    void chiudi()
    {
        UscitaReport::ImpostaGestore({});
        ImpostaSegnalatoreErrori({});
        Shell::impostaRegistratore({});
        Messaggi::impostaRisponditore({});
        ImpostaOrologio({});
        ImpostaCartellaProgramma({});
        cartella.reset();
    }

    // Shows the editor afresh, as the start menu does: active, and no message recorded yet.
    void mostra(Finestra *editor)
    {
        editor->hide();
        editor->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QApplication::setActiveWindow(editor);
        messaggi.clear();
    }

    QString percorso(const QString &nome) const { return QDir(cartella->path()).filePath(nome); }

    QByteArray leggi(const QString &nome) const
    {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool scrivi(const QString &nome, const QByteArray &dati) const
    {
        QFile f(percorso(nome));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
    }

    // The last message, then forgets them all.
    Messaggio ultimo()
    {
        const Messaggio m =
            messaggi.isEmpty() ? Messaggio{Messaggi::Tipo::Semplice, "(nessuno)"} : messaggi.last();
        messaggi.clear();
        return m;
    }
};

// Creates editor T and registers it under nome, with a stand-in start menu, as start-up does.
template <class T> T *RegistraEditore(const QString &nome, T **globale)
{
    Finestre::registra("frmAvvio", new QWidget);
    auto *editor = new T;
    Finestre::registra(nome, editor);
    *globale = editor;
    return editor;
}

template <class T> T *Figlio(QWidget *w, const QString &nome)
{
    T *c = w->findChild<T *>(nome);
    if (!c) qWarning("manca %s", qPrintable(nome));
    return c;
}

inline QString Testo(QWidget *editor, const QString &nome)
{
    QWidget *w = editor->findChild<QWidget *>(nome);
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    return QStringLiteral("(manca %1)").arg(nome);
}

inline void Imposta(QWidget *editor, const QString &nome, const QString &valore)
{
    QWidget *w = editor->findChild<QWidget *>(nome);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(valore);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(valore);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(valore);
    else
        qWarning("manca %s", qPrintable(nome));
}

inline void Clic(QWidget *editor, const QString &nome)
{
    if (auto *b = Figlio<QAbstractButton>(editor, nome)) b->click();
}

// Types each character as a key press of its own, accented ones included.
inline void Digita(QWidget *w, const QString &testo)
{
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

inline QString Hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

// What the help window opened by an editor's command showed.
struct GuidaLetta {
    QString argomento;
    QString testo;
};

inline GuidaLetta LeggiGuidaAperta(QWidget *editor, const QString &comando = "cmdGuida")
{
    GuidaLetta letta;
    QTimer::singleShot(0, editor, [&] {
        auto *g = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
        QVERIFY(g);
        letta.argomento = g->lblTitolo->text();
        letta.testo = g->testo();
        g->btnChiudi->click();
    });
    Clic(editor, comando);
    return letta;
}
