#pragma once

#include "ui/FinestraEsporta.h"

#include <QDate>
#include <QStringList>

#include <memory>

// The deadline grids in time order: one window, three variants that differ in the archive
// read, which deadlines they show, and the file and sheet written.
class TGrigliaScadenze : public FinestraEsporta
{
    Q_OBJECT
public:
    enum class Variante { Imminenti, Giornaliere, Mensili };

    // Columns 1 to 19 of the deadline grids, shared with the whole-year export; the cells
    // of the parts, cost, mechanic and the two flags can be corrected before exporting.
    static QList<Colonna> ColonneScadenze();
    static constexpr int kColonnaChiave = 20; // MMDDhhmm, the grid's order

    // The date the variant works on: today for the imminent grid, else the day chosen in
    // the schedule's calendar (today when there is none).
    static QDate DataRiferimento(Variante v);

    static Definizione DefinizioneGriglia(Variante v, std::shared_ptr<QDate> giorno);

protected:
    TGrigliaScadenze(QWidget *proprietario, Variante variante);
    void RiempiGriglia() override;

private:
    TGrigliaScadenze(QWidget *proprietario, Variante variante, std::shared_ptr<QDate> giorno);
    TGrigliaScadenze(QWidget *proprietario, Variante variante, std::shared_ptr<QDate> giorno,
                     std::shared_ptr<QStringList> chiavi);
    // The definition whose filter also keeps the order key of each row it lets through.
    static Definizione RaccogliChiavi(Definizione d, std::shared_ptr<QStringList> chiavi);

    Variante m_variante;
    std::shared_ptr<QDate> m_giorno;       // the date of the latest filling, read by the filter
    std::shared_ptr<QStringList> m_chiavi; // the keys of the rows of the filling under way
};
