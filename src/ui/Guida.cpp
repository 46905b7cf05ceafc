/*
 * Builds the help dialog at fixed positions on a 670x572 window: a drawn header, a topic label, a
 * read-only wrapping text box, a PDF icon with its link, and a Close button. Text reaches it in
 * one of two ways: from the caller's paragraphs, or from the resource ":/guida/<chiave>.txt"
 * parsed by Guida::Leggi. ApriGuida creates the dialog through ApriModale and fills the topic and
 * the text in its callback. impostaTesto keeps the joined text unchanged, while the box shows the
 * Messaggi::testoVisibile form of it.
 */
#include "ui/Guida.h"

#include "common/Ambiente.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/Collegamento.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmGuida *frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget *proprietario) : Dialogo(proprietario, QSize(670, 572))
{
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    ::Aspetto::Sfumatura(this, QColor(0xB3, 0xD9, 0xF2), Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 670, 90);
    // The header pixmap is drawn at exactly the label's 670x90 size, so it fills the top band
    // without scaling.
    imgLogo->setPixmap(Disegni::Intestazione(QSize(670, 90), Disegni::Icona::Guida,
                                             QStringLiteral("Guida all'utilizzo del software"), {},
                                             QColor(0x1F, 0x5F, 0x9F)));

    // This is placeholder text that stays only until ApriGuida writes the real topic.
    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(::Aspetto::Carattere(QStringLiteral("Arial"), 16, true));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lblTitolo->setGeometry(20, 98, 630, 26);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    // The box is read-only so the guide cannot be edited, and wrapping at the widget width with
    // the horizontal bar off folds long lines instead of scrolling them.
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtGuida->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    txtGuida->setGeometry(20, 130, 630, 350);

    // ImmagineCliccabile fixes its own size to the 32-pixel symbol, so only a move is needed, not
    // a geometry.
    imgPDF = new ImmagineCliccabile(QStringLiteral("imgPDF"),
                                    Disegni::Simbolo(Disegni::Icona::Pdf, 32), this);
    imgPDF->move(20, 494);
    lnkWeb = new Collegamento(QStringLiteral("lnkWeb"),
                              QStringLiteral("Visualizza guida in formato PDF"), this);
    lnkWeb->setGeometry(60, 498, 320, 24);
    lnkWeb->affianca(imgPDF);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Without autoDefault the button does not become the dialog's default when it takes focus.
    btnChiudi->setAutoDefault(false);
    btnChiudi->setGeometry(530, 520, 120, 34);
    ChiudiModulo(btnChiudi);

    // The handler runs inside Protetto with the dialog as its widget, not by a direct call.
    connect(lnkWeb, &QAbstractButton::clicked, this,
            [this] { Protetto([this] { lnkWebClick(); }, this); });
}

void TfrmGuida::impostaTesto(const QString &testo)
{
    // m_testo keeps the text exactly as given, CR LF pairs included, for testo().
    m_testo = testo;
    txtGuida->setPlainText(Messaggi::testoVisibile(testo));
}

void TfrmGuida::lnkWebClick()
{
    lnkWeb->impostaColore(Collegamento::kBlu);
    // The full path is wrapped in double quotes, so a path with spaces reaches TMisc::Open as one
    // quoted string.
    TMisc::Open(QStringLiteral("\"") + PercorsoProgramma(QStringLiteral("Guida.pdf")) +
                QStringLiteral("\""));
}

TestoGuida CaricaGuida(const QString &chiave)
{
    // The key "avvio" becomes ":/guida/avvio.txt".
    QFile f(QStringLiteral(":/guida/") + chiave + QStringLiteral(".txt"));
    // An unknown key fails to open and returns a default TestoGuida, so ApriGuida still opens the
    // window, with an empty topic and no paragraphs.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Guida::Leggi(f.readAll());
}

QString UnisciParagrafi(const QStringList &paragrafi)
{
    // {"A", "B"} gives "A\r\n\r\nB"; a single paragraph comes back unchanged, and an empty list
    // gives an empty string.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

void ApriGuida(QWidget *chiamante, const QString &argomento, const QStringList &paragrafi)
{
    // The callback sets the label first, then the text, on the dialog that ApriModale created.
    ApriModale<TfrmGuida>(chiamante, QString(), {}, [&](TfrmGuida &g) {
        g.lblTitolo->setText(argomento);
        g.impostaTesto(UnisciParagrafi(paragrafi));
    });
}

void ApriGuida(QWidget *chiamante, const QString &chiave)
{
    const TestoGuida t = CaricaGuida(chiave);
    ApriGuida(chiamante, t.argomento, t.paragrafi);
}
