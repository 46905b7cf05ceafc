/*
 * Defines each archive's record layout as a function-local static table, built on the first call
 * and then shared by reference. Each entry names a stored field, its capacity and the editor
 * control that shows it. Tracciato turns the list order into byte offsets, so the order of entries
 * is the order of fields in the file. TuttiITracciati gathers the addresses of six of these tables
 * for code that must walk every layout alike.
 */
#include "common/Tracciati.h"

// Customer layout. Fields follow one another in exactly this order, so inserting, removing or
// reordering an entry shifts every later offset and no longer matches records already written. The
// chassis field Telaio is shown in control txtColore. The attachments are listed one by one as
// File1..File3 and Desc1..Desc3, over controls lblFile01..lblFile03 and lblDesc01..lblDesc03.
const Tracciato &TCliente()
{
    // Static local: constructed once, on the first call, even if several threads make that call at
    // once; later calls return the same object, whose address stays valid until exit.
    static const Tracciato t{
        {"Cognome", 50, "txtCognome"},
        {"Nome", 50, "txtNome"},
        {"Ditta", 50, "txtDitta"},
        {"Sesso", 1, "txtSesso"},
        {"Recapito", 50, "txtRecapito"},
        {"IndirizzoRes", 50, "txtIndirizzoRes"},
        {"ProvRes", 2, "txtProvRes"},
        {"ComuneRes", 50, "txtComuneRes"},
        {"CapRes", 5, "txtCapRes"},
        {"DataNasc", 30, "txtDataNasc"},
        {"ComuneNasc", 50, "txtComuneNasc"},
        {"ProvNasc", 2, "txtProvNasc"},
        {"TelCasa", 30, "txtTelCasa"},
        {"TelUff", 30, "txtTelUff"},
        {"TelCel", 30, "txtTelCel"},
        {"Pec", 60, "txtPec"},
        {"Email", 50, "txtEmail"},
        {"CodFisc", 16, "txtCodFisc"},
        {"Carta", 30, "txtCarta"},
        {"ScadeCarta", 30, "txtScadeCarta"},
        {"PartitaIva", 11, "txtPartitaIva"},
        {"Iban", 27, "txtIban"},
        {"Veicolo", 50, "txtVeicolo"},
        {"Marca", 50, "txtMarca"},
        {"Telaio", 50, "txtColore"},
        {"Immatricolazione", 30, "txtImmatricolazione"},
        {"Alimentazione", 50, "txtAlimentazione"},
        {"Targa", 30, "txtTarga"},
        {"Questioni", 250, "txtQuestioni"},
        {"Note", 250, "txtNote"},
        {"CodiceDest", 7, "txtCodiceDest"},
        {"Ricontatta", 2, "chkRicontatta", TipoCampo::Flag},
        {"File1", 250, "lblFile01"},
        {"File2", 250, "lblFile02"},
        {"File3", 250, "lblFile03"},
        {"Desc1", 250, "lblDesc01"},
        {"Desc2", 250, "lblDesc02"},
        {"Desc3", 250, "lblDesc03"},
    };
    // Returned by reference, so callers may keep its address, as TuttiITracciati does.
    return t;
}

// Supplier layout, with the same byte rules. A flag such as Ricontatta takes capacity 2 plus its
// terminator. The file and description entries keep one-digit names, as in the customer layout.
const Tracciato &TFornitore()
{
    static const Tracciato t{
        {"Ditta", 50, "txtDitta"},
        {"Titolare", 120, "txtTitolare"},
        {"Recapito", 50, "txtRecapito"},
        {"IndirizzoRes", 50, "txtIndirizzoRes"},
        {"ProvRes", 2, "txtProvRes"},
        {"ComuneRes", 50, "txtComuneRes"},
        {"CapRes", 5, "txtCapRes"},
        {"Pagamento", 250, "txtPagamento"},
        {"TelCasa", 30, "txtTelCasa"},
        {"TelUff", 30, "txtTelUff"},
        {"TelCel", 30, "txtTelCel"},
        {"Fax", 30, "txtFax"},
        {"Email", 50, "txtEmail"},
        {"CodFisc", 16, "txtCodFisc"},
        {"Carta", 30, "txtCarta"},
        {"ScadeCarta", 30, "txtScadeCarta"},
        {"PartitaIva", 11, "txtPartitaIva"},
        {"Iban", 27, "txtIban"},
        {"Articoli", 250, "txtArticoli"},
        {"Offerte", 250, "txtOfferte"},
        {"Ordine", 250, "txtOrdine"},
        {"Questioni", 250, "txtQuestioni"},
        {"Note", 250, "txtNote"},
        {"Ricontatta", 2, "chkRicontatta", TipoCampo::Flag},
        {"File1", 250, "lblFile01"},
        {"File2", 250, "lblFile02"},
        {"File3", 250, "lblFile03"},
        {"Desc1", 250, "lblDesc01"},
        {"Desc2", 250, "lblDesc02"},
        {"Desc3", 250, "lblDesc03"},
    };
    return t;
}

// Warehouse layout. Prices, stock figures and the VAT rate are text like every other field:
// capacity 15 for the amounts and 5 for PercIva. The four mem controls hold ordinary fields of
// capacity 12. Cartella and CartellaDesc follow the six attachment entries, at the end of the
// record.
const Tracciato &TArticolo()
{
    static const Tracciato t{
        {"Codice", 30, "txtCodice"},
        {"Tipologia", 250, "txtTipologia"},
        {"Marca", 250, "txtMarca"},
        {"Modello", 250, "txtModello"},
        {"Accessori", 250, "txtAccessori"},
        {"Descrizione", 250, "txtDescrizione"},
        {"Fornitore", 250, "txtFornitore"},
        {"Recapiti", 50, "txtRecapiti"},
        {"Data", 50, "txtData"},
        {"Costo", 15, "txtCosto"},
        {"Valore", 15, "txtValore"},
        {"Documento", 250, "txtDocumento"},
        {"Ordine", 250, "txtOrdine"},
        {"Prezzo", 15, "txtPrezzo"},
        {"PercIva", 5, "txtPercIva"},
        {"Prezzo_con_Iva", 15, "txtPrezzo_con_Iva"},
        {"Collocazione", 250, "txtCollocazione"},
        {"Giacenza", 15, "txtGiacenza"},
        {"Sottoscorta", 15, "txtSottoscorta"},
        {"Consumo", 12, "memConsumo"},
        {"Aderenza", 12, "memAderenza"},
        {"Rumore", 12, "memRumore"},
        {"Onde", 12, "memOnde"},
        {"Note", 250, "txtNote"},
        {"File1", 250, "lblFile01"},
        {"File2", 250, "lblFile02"},
        {"File3", 250, "lblFile03"},
        {"Desc1", 250, "lblDesc01"},
        {"Desc2", 250, "lblDesc02"},
        {"Desc3", 250, "lblDesc03"},
        {"Cartella", 250, "lblCartella"},
        {"CartellaDesc", 250, "lblCartellaDesc"},
    };
    return t;
}

// Collects six layouts by address. Each address comes from a function whose table has static
// storage, so the pointers stay valid for the program's life. A call builds any listed layout that
// was not yet built.
const QVector<const Tracciato *> &TuttiITracciati()
{
    // List order: customer, supplier, warehouse, fleet, job sheet, deadline. Code that walks all
    // layouts reaches a layout only once it is added here.
    static const QVector<const Tracciato *> tutti{&TCliente(),   &TFornitore(),    &TArticolo(),
                                                  &TAutomezzo(), &TSchedaLavoro(), &TScadenza()};
    return tutti;
}

// Fleet layout. The last two entries are columns of three, which expand to File01..File03 and
// Desc01..Desc03 over lblFile01..lblFile03 and lblDesc01..lblDesc03. Unlike in the customer and
// supplier layouts, these names carry two digits, so a lookup by the name "File1" returns -1 here.
const Tracciato &TAutomezzo()
{
    // The registration papers are edited in txtOfficina; the for-sale flag lies before the
    // notes although the editor shows it after them.
    static const Tracciato t{
        {"Veicolo", 50, "txtVeicolo"},
        {"Marca", 50, "txtMarca"},
        {"Modello", 50, "txtModello"},
        {"Colore", 50, "txtColore"},
        {"Alimentazione", 50, "txtAlimentazione"},
        {"Targa", 30, "txtTarga"},
        {"Impianti", 250, "txtImpianti"},
        {"Telaio", 50, "txtTelaio"},
        {"Immatricolazione", 30, "txtImmatricolazione"},
        {"Cilindrata", 30, "txtCilindrata"},
        {"Cavalli", 30, "txtCavalli"},
        {"DataAcq", 30, "txtDataAcq"},
        {"PrezzoAcq", 30, "txtPrezzoAcq"},
        {"Telepass", 50, "txtTelepass"},
        {"Posti", 30, "txtPosti"},
        {"Peso", 30, "txtPeso"},
        {"Viacard", 50, "txtViacard"},
        {"Litro", 30, "txtLitro"},
        {"Uso", 50, "txtUso"},
        {"Pneumatici", 120, "txtPneumatici"},
        {"Assi", 30, "txtAssi"},
        {"Ambientale", 30, "txtAmbientale"},
        {"Libretto", 250, "txtOfficina"},
        {"Compagnia", 50, "txtCompagnia"},
        {"Incidenti", 250, "txtIncidenti"},
        {"Stato", 30, "txtStato"},
        {"Conducente", 50, "txtConducente"},
        {"CodFisc", 16, "txtCodFisc"},
        {"Recapito", 50, "txtRecapito"},
        {"Disponibile", 2, "chkDisponibile", TipoCampo::Flag},
        {"Note", 250, "txtNote"},
        ColonnaRighe{"File", 250, "lblFile", 3},
        ColonnaRighe{"Desc", 250, "lblDesc", 3},
    };
    return t;
}

// Job-sheet layout: 34 single fields, then six columns of kRigheLavoro (20) rows stored column by
// column, so all twenty quantities come before the first code. Worked size: the single fields'
// capacities add up to 2590, plus 34 terminators gives 2624. Each row adds 7+21+56+11+7+3 = 105
// bytes, 2100 for twenty rows. The two attachment columns add 6 × 251 = 1506, for 6230 in all.
const Tracciato &TSchedaLavoro()
{
    // Telaio is again shown in txtColore. The row columns expand to Quant01..Quant20 over
    // txtQuant01..txtQuant20, and the same for the other five columns. The Es cells are flags of
    // capacity 2.
    static const Tracciato t{
        {"NumScheda", 30, "txtNumScheda"},
        {"Data", 20, "txtData"},
        {"Pagamento", 50, "txtPagamento"},
        {"Veicolo", 50, "txtVeicolo"},
        {"Marca", 50, "txtMarca"},
        {"Telaio", 50, "txtColore"},
        {"Immatricolazione", 30, "txtImmatricolazione"},
        {"Alimentazione", 50, "txtAlimentazione"},
        {"Targa", 30, "txtTarga"},
        {"Carburante", 50, "txtCarburante"},
        {"Km", 30, "txtKm"},
        {"Tagliando", 30, "txtTagliando"},
        {"Olio", 120, "txtOlio"},
        {"Cliente", 50, "txtCliente"},
        {"CodFisc", 16, "txtCodFisc"},
        {"Recapito", 50, "txtRecapito"},
        {"IndirizzoRes", 120, "txtIndirizzoRes"},
        {"DataAccetta", 20, "txtDataAccetta"},
        {"OraAccetta", 5, "txtOraAccetta"},
        {"Luogo", 50, "txtLuogo"},
        {"Meccanico", 50, "txtMeccanico"},
        {"Anomalie", 250, "txtAnomalie"},
        {"Controlli", 250, "txtControlli"},
        {"Lavori", 250, "txtLavori"},
        {"Ricambi", 250, "txtRicambi"},
        {"Raccomandazioni", 250, "txtRaccomandazioni"},
        {"Stato", 50, "txtStato"},
        {"Annotazioni", 250, "txtAnnotazioni"},
        {"Fattura", 50, "txtFattura"},
        {"TotFattura", 10, "txtTotFattura"},
        {"DataRiconsegna", 20, "txtDataRiconsegna"},
        {"OraRiconsegna", 5, "txtOraRiconsegna"},
        {"Garanzia", 2, "chkGaranzia", TipoCampo::Flag},
        {"Riconsegnato", 2, "chkRiconsegnato", TipoCampo::Flag},
        ColonnaRighe{"Quant", 6, "txtQuant", kRigheLavoro},
        ColonnaRighe{"Codice", 20, "txtCodice", kRigheLavoro},
        ColonnaRighe{"Descrizione", 55, "txtDescrizione", kRigheLavoro},
        ColonnaRighe{"Prezzo", 10, "txtPrezzo", kRigheLavoro},
        ColonnaRighe{"PercSconto", 6, "txtPercSconto", kRigheLavoro},
        ColonnaRighe{"Es", 2, "chkEs", kRigheLavoro, TipoCampo::Flag},
        ColonnaRighe{"File", 250, "lblFile", 3},
        ColonnaRighe{"Desc", 250, "lblDesc", 3},
    };
    return t;
}

// Deadline layout of 25 single fields. Worked size: the capacities add up to 1303, plus one
// terminator per field gives 1328 bytes. Anno, Data and Ora are shown in label controls rather
// than text boxes.
const Tracciato &TScadenza()
{
    // The parts replaced are edited in txtOfficina, the mechanic in txtContatto.
    static const Tracciato t{
        {"Giorno", 2, "txtGiorno"},
        {"Mese", 10, "txtMese"},
        {"Anno", 4, "lblAnno"},
        {"Data", 10, "lblData"},
        {"OreApp", 2, "txtOreApp"},
        {"MinutiApp", 2, "txtMinutiApp"},
        {"Ora", 5, "lblOra"},
        {"Avviso", 3, "txtAvviso"},
        {"Conducente", 50, "txtConducente"},
        {"CodFisc", 16, "txtCodFisc"},
        {"Recapito", 50, "txtRecapito"},
        {"Veicolo", 50, "txtVeicolo"},
        {"Marca", 50, "txtMarca"},
        {"Modello", 50, "txtModello"},
        {"Colore", 50, "txtColore"},
        {"Alimentazione", 50, "txtAlimentazione"},
        {"Targa", 30, "txtTarga"},
        {"Manutenzione", 50, "txtManutenzione"},
        {"Dettagli", 250, "txtDettagli"},
        {"Ricambi", 250, "txtOfficina"},
        {"Costo", 15, "txtCosto"},
        {"Meccanico", 50, "txtContatto"},
        {"Note", 250, "txtNote"},
        {"DaConfermare", 2, "chkDaConfermare", TipoCampo::Flag},
        {"Effettuata", 2, "chkEffettuata", TipoCampo::Flag},
    };
    return t;
}
