/*
 * Implements the table-driven field behaviours. Small helpers decide which keys and characters
 * each Filtro admits and how each Trasformazione rewrites text. ConcatenaInvio fills a table's
 * Return links, and ApplicaComportamenti hangs a ComportamentoCampo filter on each named control.
 * That filter calls TastoAmmesso, FiltraTestoIncollato and Trasforma, so a change here affects
 * typing, paste and drop alike.
 */
#include "ui/Comportamenti.h"

#include "common/Testo.h"
#include "ui/BarraSuggerimenti.h"
#include "ui/ComportamentoCampo.h"
#include "ui/Protezione.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

bool CarattereBloccato(QChar c, Filtro insieme)
{
    // Only the four character-set filters block characters; every other filter admits them all
    // here.
    if (insieme != Filtro::InsiemeA && insieme != Filtro::InsiemeB &&
        insieme != Filtro::InsiemeFlotta && insieme != Filtro::InsiemeA0080)
        return false;
    const char16_t u = c.unicode();
    switch (u) {
    case u'&':
    case u'/':
    case u'<':
    case u'>':
    case 0x00A3: // £
    case 0x00C7: // Ç
    case 0x00E7: // ç
    case 0x00D1: // Ñ
    case 0x00F1: // ñ
        return true;
    case 0x20AC: // €
        // The euro and U+0080 swap places: sets A and B block the euro, while the fleet and
        // quote-row sets block U+0080 instead.
        return insieme != Filtro::InsiemeFlotta && insieme != Filtro::InsiemeA0080;
    case 0x0080:
        return insieme == Filtro::InsiemeFlotta || insieme == Filtro::InsiemeA0080;
    case 0x00B0: // °
        return insieme != Filtro::InsiemeA && insieme != Filtro::InsiemeA0080;
    default:
        break;
    }
    // A, E, I, O, U with grave, acute or circumflex accent or diaeresis, both cases.
    for (const char16_t base : {u'\u00C0', u'\u00E0'}) {
        // Each base covers 32 code points, capitals from U+00C0 and small letters from U+00E0, and
        // d is the offset. Example: é is U+00E9, d is 9, an E, so it is blocked, while Ã at d 3
        // passes. A small letter lies outside the capital range and falls through to the second
        // base.
        const int d = int(u) - int(base);
        if (d < 0 || d > 0x1F) continue;
        switch (d) {
        case 0x00:
        case 0x01:
        case 0x02:
        case 0x04: // A
        case 0x08:
        case 0x09:
        case 0x0A:
        case 0x0B: // E
        case 0x0C:
        case 0x0D:
        case 0x0E:
        case 0x0F: // I
        case 0x12:
        case 0x13:
        case 0x14:
        case 0x16: // O
        case 0x19:
        case 0x1A:
        case 0x1B:
        case 0x1C: // U
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool TastoInvio(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

bool TastoAmmesso(Filtro filtro, const QKeyEvent &e)
{
    switch (filtro) {
    case Filtro::Nessuno:
        return true;
    case Filtro::Cifre:
    case Filtro::Decimali: {
        switch (e.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default:
            break;
        }
        const QString t = e.text();
        // Keys whose text is empty or longer than one character, such as Home or Up, are
        // swallowed.
        if (t.size() != 1) return false;
        const QChar c = t.at(0);
        if (c >= u'0' && c <= u'9') return true;
        return filtro == Filtro::Decimali && c == u',';
    }
    case Filtro::InsiemeA:
    case Filtro::InsiemeB:
    case Filtro::InsiemeFlotta:
    case Filtro::InsiemeA0080:
        for (const QChar c : e.text())
            if (CarattereBloccato(c, filtro)) return false;
        return true;
    case Filtro::Combo:
        // Backspace and Delete on a combo are handled by ComportamentoCampo before this call.
        return e.key() == Qt::Key_Left || e.key() == Qt::Key_Right;
    }
    return true;
}

QString Trasforma(const QString &testo, Trasformazione t)
{
    switch (t) {
    case Trasformazione::Nessuna:
        return testo;
    case Trasformazione::Rifila:
        return Rifila(testo);
    case Trasformazione::Maiuscolo:
        return Maiuscolo(testo);
    case Trasformazione::RifilaMaiuscolo:
        return RifilaMaiuscolo(testo);
    }
    return testo;
}

QString FiltraTestoIncollato(const QString &testo, Filtro filtro)
{
    QString t = testo;
    // A CR LF pair becomes one blank here, not two. Example with Cifre: "12\r\n34" becomes "12
    // 34", whose blank is then dropped, leaving "1234".
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
        switch (filtro) {
        case Filtro::Nessuno:
            break;
        case Filtro::Cifre:
        case Filtro::Decimali:
            if ((c < u'0' || c > u'9') && !(filtro == Filtro::Decimali && c == u',')) continue;
            break;
        case Filtro::InsiemeA:
        case Filtro::InsiemeB:
        case Filtro::InsiemeFlotta:
        case Filtro::InsiemeA0080:
            if (CarattereBloccato(c, filtro)) continue;
            break;
        case Filtro::Combo:
            // A combo takes its value only from the list, so nothing pasted survives.
            continue;
        }
        r += c;
    }
    return r;
}

void ConcatenaInvio(QList<CampoModulo> &campi)
{
    int inizio = -1; // first member of the ring being built
    int precedente = -1;
    auto chiudi = [&] {
        // Closes a ring that the table ends without a Chiude or Ferma: its last member goes back
        // to the first, unless the table set its successivo.
        if (precedente >= 0 && campi[precedente].invio == Invio::Segue &&
            campi[precedente].successivo.isEmpty())
            campi[precedente].successivo = campi[inizio].controllo;
    };
    for (int i = 0; i < campi.size(); ++i) {
        CampoModulo &c = campi[i];
        if (c.invio == Invio::Fuori) continue;
        if (inizio < 0) inizio = i;
        // A successivo given in the table is kept. Example: A, B Segue, C Chiude, D Fuori, E, F
        // Segue give A to B, B to C, C to A, E to F, and finally F to E.
        if (precedente >= 0 && campi[precedente].successivo.isEmpty())
            campi[precedente].successivo = c.controllo;
        if (c.invio == Invio::Chiude && c.successivo.isEmpty())
            c.successivo = campi[inizio].controllo;
        // A Ferma member keeps an empty successivo and, like Chiude, makes the next member start a
        // new ring.
        if (c.invio == Invio::Chiude || c.invio == Invio::Ferma) {
            inizio = -1;
            precedente = -1;
        } else {
            precedente = i;
        }
    }
    if (inizio >= 0) chiudi();
}

void ApplicaComportamenti(QWidget *modulo, const QList<CampoModulo> &campi)
{
    for (const CampoModulo &riga : campi) {
        auto *campo = modulo->findChild<QWidget *>(riga.controllo);
        if (!campo) {
            qWarning("Comportamenti: controllo %s assente", qPrintable(riga.controllo));
            continue;
        }
        // This must come before the ComportamentoCampo, because its constructor reaches the
        // combo's line edit, which a non-editable combo lacks.
        if (auto *c = qobject_cast<QComboBox *>(campo)) ComboModificabile(c);
        // The behaviour is parented to the field, so it is deleted with it.
        new ComportamentoCampo(campo, riga, modulo);
    }
}

void ApplicaSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                         const QStringList &sfondi)
{
    // A bar already on the form gains the new hints, so repeated calls share one bar.
    if (auto *bar = modulo->findChild<BarraSuggerimenti *>(QString(), Qt::FindDirectChildrenOnly))
        bar->aggiungi(suggerimenti, sfondi);
    else
        new BarraSuggerimenti(modulo, suggerimenti, sfondi);
}

void ChiudiModulo(QAbstractButton *pulsante)
{
    Collega(pulsante, &QAbstractButton::clicked, pulsante,
            [pulsante] { pulsante->window()->close(); });
}

void ComboModificabile(QComboBox *combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
}
