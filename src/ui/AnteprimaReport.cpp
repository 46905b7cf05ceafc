/*
 * Builds the preview dialog: a row of commands (print, zoom choice, full screen, close) above a
 * scroll area that holds the FogliAnteprima sheets. The zoom combo's item data is either a factor
 * of the paper's real size or one of two fitting markers. ApplicaZoom turns that choice into
 * pixels per mm and hands it to the sheets. It runs again on each resize of the scroll area and
 * when the dialog is shown, so the fitting zooms follow the room. Printing reuses the stored pages
 * and document name through UscitaReport.
 */
#include "ui/AnteprimaReport.h"

#include "reports/Report.h"
#include "ui/FogliAnteprima.h"
#include "ui/UscitaReport.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
// The two fitting choices are marker values stored as combo data and recognised in ApplicaZoom by
// exact comparison, so they must differ from every percentage factor in the list.
constexpr double kPaginaIntera = OpzioniAnteprima::kPaginaIntera;
constexpr double kLarghezzaPagina = OpzioniAnteprima::kLarghezzaPagina;
} // namespace

// pagine is taken by value: one copy stays in m_pagine for printing and counting pages, the other
// is moved into the sheets widget.
AnteprimaReport::AnteprimaReport(QList<PaginaReport> pagine, const QString &documento,
                                 QWidget *parent, const OpzioniAnteprima &opzioni)
    : QDialog(parent), m_pagine(pagine), m_documento(documento)
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto *stampa = new QPushButton(QStringLiteral("Stampa"), this);
    stampa->setObjectName(QStringLiteral("btnStampa"));
    auto *etichetta = new QLabel(QStringLiteral("Zoom:"), this);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cmbZoom"));
    m_zoom->addItem(QStringLiteral("Pagina intera"), kPaginaIntera);
    m_zoom->addItem(QStringLiteral("Larghezza pagina"), kLarghezzaPagina);
    // Each percentage is stored as a factor (150 becomes 1.5), which ApplicaZoom multiplies by the
    // pixels per mm at real size.
    for (int percento : {50, 75, 100, 150, 200})
        m_zoom->addItem(QStringLiteral("%1%").arg(percento), percento / 100.0);
    etichetta->setBuddy(m_zoom);
    m_schermoIntero = new QPushButton(QStringLiteral("Schermo intero"), this);
    m_schermoIntero->setObjectName(QStringLiteral("btnSchermoIntero"));
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    // With autoDefault off, a focused button does not become the dialog's default, so Enter does
    // not print or close.
    for (QPushButton *b : {stampa, m_schermoIntero, chiudi})
        b->setAutoDefault(false);

    auto *comandi = new QHBoxLayout;
    comandi->addWidget(stampa);
    comandi->addSpacing(12);
    comandi->addWidget(etichetta);
    comandi->addWidget(m_zoom);
    comandi->addSpacing(12);
    comandi->addWidget(m_schermoIntero);
    comandi->addStretch();
    comandi->addWidget(chiudi);

    // The sheets get no parent here; setWidget below gives them to the scroll area.
    m_fogli = new FogliAnteprima(std::move(pagine));
    m_fogli->setObjectName(QStringLiteral("pagAnteprima"));
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scrAnteprima"));
    m_area->setWidget(m_fogli);
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    QPalette tavolo = m_area->palette();
    tavolo.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80)); // the desk of the sheets
    m_area->setPalette(tavolo);
    // The filter lets eventFilter refit the zoom on each resize of the scroll area.
    m_area->installEventFilter(this);

    auto *colonna = new QVBoxLayout(this);
    colonna->addLayout(comandi);
    colonna->addWidget(m_area, 1);

    connect(stampa, &QPushButton::clicked, this, &AnteprimaReport::Stampa);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &AnteprimaReport::ApplicaZoom);
    connect(m_schermoIntero, &QPushButton::clicked, this, &AnteprimaReport::SchermoIntero);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    // Default size 900x760, bounded to 90% of the primary screen's available size; without a
    // primary screen the default stays.
    QSize dimensioni(900, 760);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        dimensioni = dimensioni.boundedTo(s->availableSize() * 9 / 10);
    resize(dimensioni);
    // The caller's zoom is looked up by its data value; findData gives -1 for a value not in the
    // list, and qMax turns that into the first item, "Pagina intera".
    m_zoom->setCurrentIndex(qMax(0, m_zoom->findData(opzioni.zoom)));
    // Called explicitly because setCurrentIndex emits no change signal when the index was already
    // current, as index 0 is after the items are added.
    ApplicaZoom();
    if (opzioni.ingrandita) setWindowState(windowState() | Qt::WindowMaximized);
}

void AnteprimaReport::Mostra(const Report &report, QWidget *finestra)
{
    UscitaReport::Anteprima(report, finestra);
}

double AnteprimaReport::Scala() const
{
    return m_fogli->Scala();
}

void AnteprimaReport::ApplicaZoom()
{
    const double scelta = m_zoom->currentData().toDouble();
    // Logical dots per inch over 25.4 mm per inch give pixels per mm; at 96 dpi that is about
    // 3.78, so the 150% choice becomes about 5.67.
    const double naturale = logicalDpiY() / 25.4; // 100%: the paper's real size
    // The largest page sets the fit, so every page fits at the chosen scale.
    const QSizeF pagina = m_fogli->PaginaPiuGrande();
    // Fit to the room the sheets would have without scroll bars, so that fitting does not
    // make a bar appear and change the room again.
    const QSize stanza = m_area->maximumViewportSize();
    const int barra = m_area->verticalScrollBar()->sizeHint().width();
    // The width left after a kBordo margin on each side and one spare pixel.
    const double libera = stanza.width() - 2.0 * FogliAnteprima::kBordo - 1;
    double scala = naturale * scelta;
    // Fitting to the page width always reserves the vertical bar's width.
    if (scelta == kLarghezzaPagina)
        scala = (libera - barra) / pagina.width();
    else if (scelta == kPaginaIntera)
        // With more than one page the vertical bar is there anyway.
        scala = qMin((libera - (m_pagine.size() > 1 ? barra : 0)) / pagina.width(),
                     (stanza.height() - 2.0 * FogliAnteprima::kBordo - 1) / pagina.height());
    m_fogli->ImpostaScala(scala);
}

bool AnteprimaReport::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The fitting zooms follow the room the scroll area gets from the layout.
    if (oggetto == m_area && evento->type() == QEvent::Resize) ApplicaZoom();
    // The resize is never consumed; the scroll area still handles it.
    return QDialog::eventFilter(oggetto, evento);
}

void AnteprimaReport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // At show time the viewport has its real size, which the fit made during construction may not
    // have seen.
    ApplicaZoom();
}

void AnteprimaReport::Stampa()
{
    // Prints the stored pages, with the dialog as the owner window; the two last fields are left
    // empty.
    UscitaReport::Esegui({UscitaReport::Tipo::Stampa, m_pagine, m_documento, {}, {}}, this);
}

void AnteprimaReport::SchermoIntero()
{
    // Back from full screen the window is as it was before, maximised included.
    if (isFullScreen()) {
        // Restores the state saved on the way in, maximised included.
        setWindowState(m_primaDelloSchermoIntero);
        m_schermoIntero->setText(QStringLiteral("Schermo intero"));
    } else {
        // The state is saved before going full screen, because isFullScreen is the only thing
        // checked on the way back.
        m_primaDelloSchermoIntero = windowState();
        showFullScreen();
        m_schermoIntero->setText(QStringLiteral("Finestra normale"));
    }
}
