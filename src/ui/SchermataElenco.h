#pragma once

#include "ui/SchermataConElenco.h"

#include <functional>

// One list form: its archive, which records it lists, how, and where a double-click loads.
struct ParametriElenco : ParametriSchermata {
    std::function<Condizione(const Scheda &)> condizione;
    bool ordinato = true;
    QString editor; // the registered window a double-click loads the record into
    // How a record is loaded; by default into editor, every field and lblPosizione.
    std::function<void(const Scheda &, qint64 posizione)> carica;
    // The warning when the scan was not complete; empty: the pattern's own.
    QString avvisoIlleggibili;
};

// The list form: the records of one archive that meet one condition, one line each, with
// find-next, print and a double-click that loads the record into its editor.
class TSchermataElenco : public TSchermataConElenco
{
    Q_OBJECT
public:
    TSchermataElenco(QWidget *proprietario, ParametriElenco parametri);

    const ParametriElenco &Parametri() const { return m_parametri; }

    // Reads the archive and lists the records that meet the condition. Records that cannot
    // be read are left out and the user is told once.
    void RiempiElenco();
    bool CaricaSelezionata() override;

protected:
    const ParametriSchermata &Comuni() const override { return m_parametri; }
    void FormShow() override;

private:
    ParametriElenco m_parametri;
};
