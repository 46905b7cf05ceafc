#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message the program shows goes through here: one call per dialog kind, with the
// kind's buttons and answer rule. The texts stay with the forms that show them and may hold
// CR/LF pairs in either order; they are shown as plain line breaks.
class Messaggi
{
public:
    enum class Tipo { Avviso, Errore, Informazione, Domanda, Semplice };

    // Warning, error and information boxes have OK and Cancel; the answer is not used.
    static void Avviso(const QString &testo, QWidget *padre = nullptr);
    static void Errore(const QString &testo, QWidget *padre = nullptr);
    static void Informazione(const QString &testo, QWidget *padre = nullptr);
    // Yes and No; true unless the answer is No.
    static bool Domanda(const QString &testo, QWidget *padre = nullptr);
    // The plain message box: the text and OK.
    static void Messaggio(const QString &testo, QWidget *padre = nullptr);

    // Test seam: while a responder is installed no dialog is shown; it receives each message
    // and returns the button pressed. An empty function restores the real dialogs.
    struct Richiesta {
        Tipo tipo;
        QString testo;
        QMessageBox::StandardButtons pulsanti;
    };
    using Risponditore = std::function<QMessageBox::StandardButton(const Richiesta &)>;
    static void impostaRisponditore(Risponditore r);

    // The text as a message box shows it: every CR LF, LF CR or lone CR becomes one LF.
    static QString testoVisibile(const QString &testo);

private:
    static QMessageBox::StandardButton
    mostra(Tipo tipo, const QString &testo, QMessageBox::StandardButtons pulsanti, QWidget *padre);
};
