#pragma once

#include "reports/Guida.h"
#include "ui/Dialogo.h"

#include <QStringList>

class Collegamento;
class ImmagineCliccabile;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help window: a topic line and a long user text written by the caller, and the link
// to the PDF manual.
class TfrmGuida : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *proprietario = nullptr);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    ImmagineCliccabile *imgPDF;
    Collegamento *lnkWeb;
    QPushButton *btnChiudi;

    // The help text exactly as built (paragraphs joined by CR LF CR LF); the memo shows it
    // with plain line breaks.
    void impostaTesto(const QString &testo);
    QString testo() const { return m_testo; }

    void lnkWebClick();

private:
    QString m_testo;
};

extern TfrmGuida *frmGuida;

// Reads the help text "<chiave>.txt" compiled into the program, as the manual reads it
// (Guida::Leggi). An unknown key gives an empty text.
TestoGuida CaricaGuida(const QString &chiave);

// The paragraphs joined by two line breaks CR LF CR LF.
QString UnisciParagrafi(const QStringList &paragrafi);

// Opens the help window for one use, owned by chiamante, with the topic line and the text.
void ApriGuida(QWidget *chiamante, const QString &argomento, const QStringList &paragrafi);
// The same with the help text chiave of resources/guida ("avvio", "clienti", ...).
void ApriGuida(QWidget *chiamante, const QString &chiave);
