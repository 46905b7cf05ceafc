/*
 * Shows every program message as a QMessageBox whose title, icon and buttons follow its Tipo. All
 * public calls funnel into mostra(), which first hands the message to the installed responder, if
 * any, and shows no dialog in that case. Otherwise the text is normalised by testoVisibile(),
 * shown as plain text over the active modal or active window, and the pressed button is returned.
 */
#include "ui/Messaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace
{
Messaggi::Risponditore &risponditore()
{
    // One responder for the whole program, empty until impostaRisponditore() is called; an empty
    // function means real dialogs.
    static Messaggi::Risponditore r;
    return r;
}

QString titolo(Messaggi::Tipo tipo)
{
    switch (tipo) {
    case Messaggi::Tipo::Avviso:
        return QStringLiteral("Attenzione");
    case Messaggi::Tipo::Errore:
        return QStringLiteral("Errore");
    case Messaggi::Tipo::Informazione:
        return QStringLiteral("Informazione");
    case Messaggi::Tipo::Domanda:
        return QStringLiteral("Conferma");
    case Messaggi::Tipo::Semplice:
        break;
    }
    // Semplice falls through to the program's name as title and, in icona(), to no icon.
    return QStringLiteral("Brennomar");
}

QMessageBox::Icon icona(Messaggi::Tipo tipo)
{
    switch (tipo) {
    case Messaggi::Tipo::Avviso:
        return QMessageBox::Warning;
    case Messaggi::Tipo::Errore:
        return QMessageBox::Critical;
    case Messaggi::Tipo::Informazione:
        return QMessageBox::Information;
    case Messaggi::Tipo::Domanda:
        return QMessageBox::Question;
    case Messaggi::Tipo::Semplice:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void Messaggi::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}

QString Messaggi::testoVisibile(const QString &testo)
{
    QString r;
    r.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c == u'\r' || c == u'\n') {
            // A CR LF or LF CR pair is one line break.
            if (i + 1 < testo.size()) {
                const QChar d = testo.at(i + 1);
                // Only two different break characters merge, so "\r\n\r\n" gives two breaks while
                // "\n\n" also stays two, since d == c there.
                if ((d == u'\r' || d == u'\n') && d != c) ++i;
            }
            r += u'\n';
        } else {
            r += c;
        }
    }
    return r;
}

QMessageBox::StandardButton Messaggi::mostra(Tipo tipo, const QString &testo,
                                             QMessageBox::StandardButtons pulsanti, QWidget *padre)
{
    // The responder is consulted before any parent lookup, so a test run touches no window.
    if (risponditore()) return risponditore()({tipo, testo, pulsanti});

    if (!padre) padre = QApplication::activeModalWidget();
    if (!padre) padre = QApplication::activeWindow();
    QMessageBox box(icona(tipo), titolo(tipo), testoVisibile(testo), pulsanti, padre);
    // Plain text keeps text that resembles markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    // Italian captions whatever translations are installed.
    if (auto *b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (auto *b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Annulla"));
    if (auto *b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("S\u00ec"));
    if (auto *b = box.button(QMessageBox::No)) b->setText(QStringLiteral("No"));
    // Yes is the default whenever it is offered, otherwise OK.
    box.setDefaultButton(pulsanti & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    const int r = box.exec();
    return static_cast<QMessageBox::StandardButton>(r);
}

void Messaggi::Avviso(const QString &testo, QWidget *padre)
{
    mostra(Tipo::Avviso, testo, QMessageBox::Ok | QMessageBox::Cancel, padre);
}

void Messaggi::Errore(const QString &testo, QWidget *padre)
{
    mostra(Tipo::Errore, testo, QMessageBox::Ok | QMessageBox::Cancel, padre);
}

void Messaggi::Informazione(const QString &testo, QWidget *padre)
{
    mostra(Tipo::Informazione, testo, QMessageBox::Ok | QMessageBox::Cancel, padre);
}

bool Messaggi::Domanda(const QString &testo, QWidget *padre)
{
    // Any answer other than No, including a responder returning NoButton, counts as yes.
    return mostra(Tipo::Domanda, testo, QMessageBox::Yes | QMessageBox::No, padre) !=
           QMessageBox::No;
}

void Messaggi::Messaggio(const QString &testo, QWidget *padre)
{
    mostra(Tipo::Semplice, testo, QMessageBox::Ok, padre);
}
