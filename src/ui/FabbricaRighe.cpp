/*
 * Builds command bars of picture buttons from a Barra description, wraps them in a module
 * container, makes the card's fields and draws small stamp and calendar pictures. CostruisciBarra
 * lays out each row's groups with their optional frames, and on one row the navigation bar.
 * EditorScheda builds each field that is not a check box through Campo. ApriArticolo opens a stock
 * window for one row of a line block, passing it that row's quantity.
 */
#include "ui/FabbricaRighe.h"

#include "ui/Aspetto.h"
#include "ui/BloccoRighe.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Cornici.h"
#include "ui/Disegni.h"
#include "ui/EditorScheda.h"
#include "ui/Finestre.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/SchermataPrelievo.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace FabbricaRighe
{
// With b.cornice, the rows go into a frame of that name, which is added to dove only after all
// rows are built. Without it, the rows go straight into dove.
void CostruisciBarra(const Barra &b, QWidget *parent, QBoxLayout *dove)
{
    QWidget *contenitore = parent;
    QBoxLayout *righe = dove;
    QFrame *cornice = nullptr;
    if (b.cornice) {
        cornice = Cornici::Cornice(QString::fromLatin1(b.cornice), parent);
        auto *vb = new QVBoxLayout(cornice);
        vb->setContentsMargins(6, 4, 6, 4);
        vb->setSpacing(3);
        contenitore = cornice;
        righe = vb;
    }
    for (int r = 0; r < b.righe.size(); ++r) {
        auto *riga = new QHBoxLayout;
        riga->setSpacing(b.spaziatura);
        righe->addLayout(riga);
        for (const Gruppo &g : b.righe[r]) {
            QWidget *dentro = contenitore;
            QBoxLayout *comandi = riga;
            // A group with a frame collects its commands inside that frame, and the frame is added
            // to the row afterwards. A group without one adds its commands straight to the row.
            if (g.cornice) {
                dentro = Cornici::Cornice(QString::fromLatin1(g.cornice), contenitore);
                comandi = new QHBoxLayout(dentro);
                comandi->setContentsMargins(4, 2, 4, 2);
            }
            for (const Comando &c : g.comandi) {
                const QPixmap pm =
                    EditorScheda::ImmagineComando(QString::fromUtf8(c.didascalia), b.immagine);
                comandi->addWidget(
                    new ImmagineCliccabile(QString::fromLatin1(c.controllo), pm, dentro));
            }
            if (g.cornice) riga->addWidget(dentro);
        }
        // The stretch pushes the navigation bar to the right end of its row. A rigaNavigazione
        // matching no row index gives a bar with no navigation.
        riga->addStretch();
        if (r == b.rigaNavigazione)
            riga->addWidget(
                EditorScheda::BarraNavigazione(contenitore, QStringLiteral("shpRecord")));
    }
    if (cornice) dove->addWidget(cornice);
}

QVBoxLayout *Modulo(QWidget *finestra, const QSize &massimo, const Barra &b)
{
    // The returned layout already holds the bar, so whatever the caller adds appears below it.
    QFrame *contenitore = Cornici::Contenitore(finestra, massimo);
    auto *v = new QVBoxLayout(contenitore);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);
    CostruisciBarra(b, contenitore, v);
    return v;
}

QWidget *Campo(const QString &nome, const QStringList &elenco, QWidget *parent)
{
    QWidget *campo = nullptr;
    if (!elenco.isEmpty()) {
        auto *combo = new QComboBox(parent);
        ComboModificabile(combo);
        combo->addItems(elenco);
        // Index -1 leaves the combo empty until the user picks or types an entry.
        combo->setCurrentIndex(-1);
        campo = combo;
    } else {
        campo = new QLineEdit(parent);
    }
    campo->setObjectName(nome);
    return campo;
}

QPixmap ImmagineTimbro(const QString &parola)
{
    QPixmap pm(46, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x4C, 0x9A), 1.2));
    p.setBrush(QColor(0xFF, 0xF4, 0xC8));
    p.drawRoundedRect(QRectF(1, 1, 44, 22), 5, 5);
    p.setPen(QColor(0x1A, 0x2E, 0x66));
    p.setFont(::Aspetto::CaratterePixel(QStringLiteral("Tahoma"), 11, true));
    Disegni::Scritta(p, QRect(0, 0, 46, 24), Qt::AlignCenter, parola);
    return Disegni::Finito(p, pm);
}

QPixmap ImmagineCalendario()
{
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x4C, 0x9A), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 2.5, 19, 18), 2, 2);
    p.setBrush(QColor(0xC8, 0x2A, 0x2A));
    p.drawRect(QRectF(1.5, 2.5, 19, 5));
    p.setPen(QColor(0x1A, 0x2E, 0x66));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    // The calendar picture always shows the fixed text "31" under its red band.
    p.drawText(QRect(1, 8, 20, 13), Qt::AlignCenter, QStringLiteral("31"));
    return Disegni::Finito(p, pm);
}

void ApriArticolo(QWidget *editor, const QString &finestra, const QString &prefisso, int riga)
{
    const Finestre::Fabbrica crea = Finestre::fabbrica(finestra);
    // A window name with no registered factory opens nothing.
    if (!crea) return;
    ::ApriMagazzinoRiga(
        editor, crea, prefisso, riga,
        LeggiDalControllo(editor, BloccoRighe::Nome(QStringLiteral("txtQuant"), riga)));
}
} // namespace FabbricaRighe
