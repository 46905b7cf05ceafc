#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

// The pieces an editor with blocks of item rows builds its own form from (with Cornici and
// BloccoRighe): the toolbar of picture commands described as data, the header field that is a
// combo or an edit, the pictures of the stamp buttons beside a date or time field, and the
// article picker of a row.
//
//     QVBoxLayout *v = FabbricaRighe::Modulo(this, QSize(1340, 860), Comandi());
//     QWidget *campo = FabbricaRighe::Campo("txtLuogo", {"Sede officina", "Su strada"}, c);
namespace FabbricaRighe
{
// A picture command: its control and the caption drawn on it.
struct Comando {
    const char *controllo;
    const char *didascalia;
};

// Commands that stand together, in a framed group named cornice (none: straight on the row).
struct Gruppo {
    const char *cornice = nullptr;
    QList<Comando> comandi;
};

// A toolbar: rows of groups, each row closed by a stretch; the navigation bar (shpRecord)
// after the stretch of one row.
struct Barra {
    QList<QList<Gruppo>> righe;
    const char *cornice = nullptr; // a frame around the whole bar; none: rows go to the layout
    QSize immagine;                // the command pictures are scaled into this box
    int spaziatura = 4;            // between the pieces of a row
    int rigaNavigazione = -1;      // the row that ends with the navigation bar; -1: none
};

// Builds the toolbar b inside parent and adds it to dove.
void CostruisciBarra(const Barra &b, QWidget *parent, QBoxLayout *dove);

// The form of finestra: the centred panContainer (at most massimo large) with its column
// layout, which holds the toolbar b; the rest of the form goes into the returned layout.
QVBoxLayout *Modulo(QWidget *finestra, const QSize &massimo, const Barra &b);

// A header field named nome: an editable combo offering elenco, nothing chosen, when elenco
// is not empty; a line edit otherwise.
QWidget *Campo(const QString &nome, const QStringList &elenco, QWidget *parent);

// The stamp button's picture: a rounded tag with its word ("oggi", "ora").
QPixmap ImmagineTimbro(const QString &parola);
// The today's-date button's picture: a small calendar leaf.
QPixmap ImmagineCalendario();

// The article picker of row riga (1..n) of editor: the window registered as finestra, with the
// caller key prefisso + the row in two digits and the row's quantity (txtQuant + row).
// Silent while the picker is not in the program.
void ApriArticolo(QWidget *editor, const QString &finestra, const QString &prefisso, int riga);
} // namespace FabbricaRighe
