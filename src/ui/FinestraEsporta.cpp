/*
 * Reads an archive of fixed-size records, shows them in an editable grid headed by a row-number
 * column, and writes the grid to a spreadsheet file. When the definition gives a lettore, each
 * record is read into texts. Otherwise, when a tracciato is given, Impaccatura packs the records
 * into one byte buffer with an offset per row and decodes a row only when the grid needs it.
 * RiempiGriglia reruns at each showing: it reads the archive, decodes and sorts when needed, loads
 * the grid and warns about inaccessible or unreadable archives. cmdEsportaClick commits any open
 * edit, asks, writes the file and offers to open it.
 */
#include "ui/FinestraEsporta.h"

#include "common/Ambiente.h"
#include "common/Elenchi.h"
#include "common/OrdinaGriglia.h"
#include "common/StringaCorta.h"
#include "common/Tracciato.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/EditorScheda.h"
#include "ui/GrigliaCelle.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace
{

constexpr int kLato = 48; // toolbar pictures

// A transparent 96×96 pixmap at device pixel ratio 2, so the pictures are drawn in 48×48 logical
// coordinates at double resolution.
QPixmap Tela()
{
    QPixmap p(kLato * 2, kLato * 2);
    p.setDevicePixelRatio(2);
    p.fill(Qt::transparent);
    return p;
}

// A green workbook with a white cross: the export command.
QPixmap IconaExcel()
{
    QPixmap p = Tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x10, 0x5E, 0x35), 1.5));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(16, 6, 28, 36), 2, 2);
    g.setPen(QPen(QColor(0x21, 0x73, 0x46), 1));
    for (int y = 14; y <= 36; y += 7)
        g.drawLine(QPointF(30, y), QPointF(42, y));
    g.drawLine(QPointF(36, 8), QPointF(36, 40));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x21, 0x73, 0x46));
    g.drawRoundedRect(QRectF(4, 12, 26, 26), 3, 3);
    QPen croce(Qt::white, 4, Qt::SolidLine, Qt::RoundCap);
    g.setPen(croce);
    g.drawLine(QPointF(11, 19), QPointF(23, 31));
    g.drawLine(QPointF(23, 19), QPointF(11, 31));
    return Disegni::Finito(g, p);
}

// A blue disc with a question mark: the help command.
QPixmap IconaGuida()
{
    QPixmap p = Tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient luce(QPointF(18, 16), 30);
    luce.setColorAt(0, QColor(0x6C, 0xB4, 0xF0));
    luce.setColorAt(1, QColor(0x14, 0x50, 0xA0));
    g.setPen(QPen(QColor(0x0E, 0x3C, 0x78), 1.5));
    g.setBrush(luce);
    g.drawEllipse(QRectF(5, 5, 38, 38));
    QFont f = ::Aspetto::CaratterePixel(QStringLiteral("DejaVu Sans"), 28, true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(5, 4, 38, 38), Qt::AlignCenter, QStringLiteral("?"));
    return Disegni::Finito(g, p);
}

// A door with an arrow leaving it: the close command.
QPixmap IconaEsci()
{
    QPixmap p = Tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1.5));
    g.setBrush(QColor(0xA8, 0x6B, 0x32));
    g.drawRect(QRectF(8, 5, 22, 38));
    g.setBrush(QColor(0xF2, 0xD0, 0x60));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(24, 23, 4, 4));
    QPainterPath freccia;
    freccia.moveTo(22, 21);
    freccia.lineTo(34, 21);
    freccia.lineTo(34, 14);
    freccia.lineTo(45, 24);
    freccia.lineTo(34, 34);
    freccia.lineTo(34, 27);
    freccia.lineTo(22, 27);
    freccia.closeSubpath();
    g.setPen(QPen(QColor(0x8B, 0x10, 0x10), 1.2));
    g.setBrush(QColor(0xD8, 0x2A, 0x2A));
    g.drawPath(freccia);
    return Disegni::Finito(g, p);
}

// The text of a multi-field column without componi: its field texts joined by single spaces.
QString Unisci(const QStringList &parti)
{
    return parti.join(QLatin1Char(' '));
}

// n bytes from da to a, n up to a field's capacity. Fields are mostly a few bytes long: a
// few (overlapping) word moves copy them, where a general copy of a size known only at run
// time costs more to start than to move the bytes.
void CopiaCorta(char *a, const char *da, int n)
{
    // Copies exactly n bytes with overlapping moves and touches nothing outside [0, n). For n =
    // 11, bytes 0–7 are moved, then 3–10, so bytes 3–7 are written twice with the same values. For
    // n = 20, bytes 0–15 are moved, then 4–19. Below 4 bytes a plain loop copies them, and n = 0
    // copies nothing.
    if (n >= 16) {
        int i = 0;
        for (; i + 16 <= n; i += 16)
            std::memcpy(a + i, da + i, 16);
        // The tail block ends exactly at n and overlaps the last whole block.
        if (i < n) std::memcpy(a + n - 16, da + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(a, da, 8);
        std::memcpy(a + n - 8, da + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(a, da, 4);
        std::memcpy(a + n - 4, da + n - 4, 4);
    } else {
        for (int i = 0; i < n; ++i)
            a[i] = da[i];
    }
}

} // namespace

// A record's fields as the columns show them, packed as length byte and bytes (no padding),
// and their decoding into the columns' texts when a cell is needed.
struct FinestraEsporta::Impaccatura {
    // Where a field lies in the record: its length byte at offset, followed by at most capacita
    // bytes.
    struct Pezzo {
        int offset;
        int capacita;
    };
    // perColonna and composizioni run in parallel, one entry per column in the definition's order.
    QVector<QVector<Pezzo>> perColonna;
    QVector<std::function<QString(const QStringList &)>> composizioni;

    Impaccatura(const Tracciato &t, const QList<Colonna> &colonne)
    {
        for (const Colonna &c : colonne) {
            composizioni.append(c.componi);
            QVector<Pezzo> pezzi;
            for (const QString &nome : c.campi) {
                const int i = t.indice(nome);
                // A field name the layout does not know stops debug builds; in release builds it
                // is skipped, so the column packs fewer pieces.
                Q_ASSERT_X(i >= 0, "FinestraEsporta", qPrintable(nome));
                if (i >= 0) pezzi.append({t.offset(i), t.campo(i).capacita});
            }
            perColonna.append(pezzi);
        }
    }

    // Appends at dati[usati], growing dati by doubling; the caller cuts it to usati at the end.
    void Impacca(const char *record, QByteArray &dati, qsizetype &usati) const
    {
        for (const QVector<Pezzo> &pezzi : perColonna)
            for (const Pezzo &p : pezzi) {
                // The stored length counts only up to the field's capacity: a length byte of 200
                // in a 30-byte field packs 30 bytes. Each piece takes 1 + n bytes in dati.
                const int n = qMin<int>(quint8(record[p.offset]), p.capacita);
                // The buffer starts at 64 KiB and then doubles. A piece needs at most 256 bytes,
                // so one growth always makes room.
                if (usati + 1 + n > dati.size())
                    dati.resize(qMax<qsizetype>(dati.size() * 2, 1 << 16));
                // The pointer is taken after any resize, because resizing can move the data.
                char *d = dati.data() + usati;
                *d = char(n);
                CopiaCorta(d + 1, record + p.offset + 1, n);
                usati += 1 + n;
            }
    }

    // Walks one packed row column by column: campo(field, n) for a column that shows one
    // field as it is (field points at its length byte, n), testo(cell) for the others.
    template <typename Campo, typename Testo>
    void Percorri(const char *dati, const Campo &campo, const Testo &testo) const
    {
        QStringList parti;
        for (qsizetype i = 0; i < perColonna.size(); ++i) {
            // The packed row has no separators, only length bytes, so it must be read in exactly
            // the order Impacca wrote it, each step advancing 1 + n. A one-field column without
            // componi goes to campo untouched. Any other column is read piece by piece into parti
            // and turned into one text by its componi, or by Unisci.
            if (perColonna[i].size() == 1 && !composizioni[i]) {
                const int n = quint8(*dati);
                campo(dati, n);
                dati += 1 + n;
                continue;
            }
            parti.clear();
            for (qsizetype k = 0; k < perColonna[i].size(); ++k) {
                const int n = quint8(*dati);
                parti.append(LeggiStringaCorta(dati, n));
                dati += 1 + n;
            }
            testo(composizioni[i] ? composizioni[i](parti) : Unisci(parti));
        }
    }

    // The row's cells to the export: a one-field column as its bytes, the others as texts.
    void Esporta(const char *dati, CelleRigaExcel &celle) const
    {
        // A one-field cell hands its bytes after the length byte straight to celle.Byte, with no
        // QString built.
        Percorri(
            dati, [&](const char *c, int n) { celle.Byte(c + 1, n); },
            [&](const QString &t) { celle.Testo(t); });
    }

    void Decodifica(const char *dati, QStringList &celle) const
    {
        // The cell list is cleared and reserved, so the caller can reuse it across rows.
        celle.clear();
        celle.reserve(perColonna.size());
        Percorri(
            dati, [&](const char *c, int n) { celle.append(LeggiStringaCorta(c, n)); },
            [&](const QString &t) { celle.append(t); });
    }
};

FinestraEsporta::FinestraEsporta(QWidget *proprietario, Definizione definizione)
    : Dialogo(proprietario, QSize(862, 560)), m_def(std::move(definizione))
{
    setObjectName(m_def.nome);
    setWindowTitle(m_def.titolo);
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE8, 0xF5), Qt::white);

    auto *shpSfondo = new QFrame(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(8, 8, 846, 60);
    shpSfondo->setStyleSheet(QStringLiteral(
        "#shpSfondo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, "
        "stop:1 #C8DAEE); border: 1px solid #8AA6C8; border-radius: 6px; }"));

    // Drawn once for every export window.
    cmdEsporta = new ImmagineCliccabile(
        QStringLiteral("cmdEsporta"),
        Disegni::Condiviso(QStringLiteral("FinestraEsporta/Excel"), IconaExcel), shpSfondo);
    cmdGuida = new ImmagineCliccabile(
        QStringLiteral("cmdGuida"),
        Disegni::Condiviso(QStringLiteral("FinestraEsporta/Guida"), IconaGuida), shpSfondo);
    cmdEsci = new ImmagineCliccabile(
        QStringLiteral("cmdEsci"),
        Disegni::Condiviso(QStringLiteral("FinestraEsporta/Esci"), IconaEsci), shpSfondo);
    cmdEsporta->move(10, 6);
    cmdGuida->move(68, 6);
    // The exit command sits at the bar's right end: 846 − 10 − 48 = 788.
    cmdEsci->move(shpSfondo->width() - 10 - kLato, 6);

    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(8, 76, 846, 432);

    // Grid column 0 holds the row number; grid column i + 1 shows definition column i, editable
    // unless it is solaLettura.
    QStringList intestazioni{QStringLiteral("N.")};
    QVector<bool> modificabili;
    for (const Colonna &c : std::as_const(m_def.colonne)) {
        intestazioni.append(c.intestazione);
        modificabili.append(!c.solaLettura);
    }
    grdRecords = new GrigliaCelle(intestazioni, modificabili, panContainer);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(0, 0, 846, 432);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    grdRecords->setColumnWidth(0, 60);
    for (int i = 0; i < m_def.colonne.size(); ++i)
        grdRecords->setColumnWidth(i + 1, m_def.colonne[i].larghezza);
    // Packing is used only when a layout is given and no lettore is; with a lettore the rows are
    // read as texts.
    if (m_def.tracciato && !m_def.lettore)
        m_impaccatura = std::make_shared<const Impaccatura>(*m_def.tracciato, m_def.colonne);
    // Until the first show the grid gets an empty ArchivioLetto, which MostraRighe turns into
    // righeProgetto blank rows.
    ArchivioLetto progetto;
    MostraRighe(progetto);
    // The grid is a background for the hints too; its moves reach the viewport.
    grdRecords->viewport()->setMouseTracking(true);
    grdRecords->viewport()->installEventFilter(this);

    auto *shpInfo = new QFrame(this);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(8, 516, 846, 36);
    shpInfo->setStyleSheet(QStringLiteral(
        "#shpInfo { background: #F4F8FC; border: 1px solid #8AA6C8; border-radius: 4px; }"));
    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), shpInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(10, 4, 826, 28);
    panInfo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    panInfo->setStyleSheet(QStringLiteral("color: #1E3C64;"));

    Collega(cmdEsporta, &ImmagineCliccabile::clicked, this, [this] { cmdEsportaClick(); });
    Collega(cmdGuida, &ImmagineCliccabile::clicked, this, [this] { cmdGuidaClick(); });
    ChiudiModulo(cmdEsci);

    ApplicaSuggerimenti(
        this,
        {{QStringLiteral("cmdEsporta"),
          QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
         {QStringLiteral("cmdGuida"),
          QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
         {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questo ambiente di lavoro.")}},
        {QStringLiteral("panContainer"), QStringLiteral("grdRecords"), QStringLiteral("shpInfo"),
         QStringLiteral("shpSfondo")});
}

QString FinestraEsporta::DomandaEsportazione()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a "
                          "seconda del numero di schede presenti in archivio.\r\n\r\n"
                          "Si vuole esportare i dati adesso?");
}

QString FinestraEsporta::DomandaApertura()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                          "Si vuole aprire il file di Excel?");
}

QString FinestraEsporta::ErroreEsportazione()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

QString FinestraEsporta::AvvisoSchedeIlleggibili()
{
    return QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili e non "
                          "compaiono nella griglia.\r\n\r\nLe altre schede sono state caricate "
                          "e possono essere esportate.");
}

QString FinestraEsporta::PercorsoFile() const
{
    return PercorsoProgramma(m_def.file);
}

QString FinestraEsporta::PercorsoArchivio() const
{
    // A percorsoArchivio function, when given, takes the place of the archive name resolved in the
    // program folder.
    return m_def.percorsoArchivio ? m_def.percorsoArchivio() : PercorsoProgramma(m_def.archivio);
}

void FinestraEsporta::FormShow()
{
    // The archive is read again at each showing, replacing whatever the grid held, edits included.
    RiempiGriglia();
}

bool FinestraEsporta::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Any mouse move over the grid clears the info line; the event still goes on to Dialogo's
    // filter.
    if (oggetto == grdRecords->viewport() && evento->type() == QEvent::MouseMove) panInfo->clear();
    return Dialogo::eventFilter(oggetto, evento);
}

FinestraEsporta::ArchivioLetto FinestraEsporta::LeggiArchivio() const
{
    ArchivioLetto esito;
    // Without a layout, or without both a lettore and packing, nothing is read and the result
    // carries no flags.
    if (!m_def.tracciato || (!m_def.lettore && !m_impaccatura)) return esito;
    const bool progressivo = m_def.numerazione == Numerazione::Progressivo;
    QStringList valori;
    qsizetype usati = 0;
    const ScansioneArchivio scansione = ScorriArchivio(
        PercorsoArchivio(), m_def.tracciato->dimensione(),
        [&](qint64 posizione, const char *record) {
            if (m_def.filtro) {
                const Lettura f = m_def.filtro(record);
                // Only a Riga result goes on to be stored. Any other result returns without a row:
                // false for Illeggibile, true otherwise.
                if (f != Lettura::Riga) return f != Lettura::Illeggibile;
            }
            if (m_impaccatura) {
                // The layout's fields always read: decoding waits until a cell is needed.
                esito.inizi.append(usati);
                m_impaccatura->Impacca(record, esito.dati, usati);
            } else {
                const Lettura l = m_def.lettore(record, valori);
                if (l != Lettura::Riga) return l != Lettura::Illeggibile;
                esito.righe.append(valori);
            }
            // Progressivo numbers the stored rows 1, 2, 3 and so on; otherwise each row carries
            // the position the scan gave its record.
            esito.numeri.append(progressivo ? int(esito.numeri.size() + 1) : int(posizione));
            return true;
        });
    // Cuts the doubled buffer back to the bytes actually used.
    esito.dati.resize(usati);
    esito.inaccessibile = scansione.inaccessibile;
    esito.illeggibili = scansione.illeggibili > 0;
    return esito;
}

void FinestraEsporta::OrdinaRighe(QVector<QStringList> &righe, QVector<int> &numeri, int colonna)
{
    // Nothing happens without a sort column or with fewer than two rows. colonna counts the grid's
    // columns, where 0 is the number. numeri.value(r) gives 0 for a row without a number.
    if (colonna < 0 || righe.size() < 2) return;
    // The number travels with its row as the grid's column 0.
    for (qsizetype r = 0; r < righe.size(); ++r)
        righe[r].prepend(QString::number(numeri.value(r)));
    OrdinaGriglia(righe, colonna);
    numeri.clear();
    for (QStringList &riga : righe)
        numeri.append(riga.takeFirst().toInt());
}

void FinestraEsporta::RiempiGriglia()
{
    ArchivioLetto lette = LeggiArchivio();
    // Sorting packed rows forces every row to be decoded; the packed buffer is then dropped, and
    // the rows reach the grid as plain texts.
    if (m_def.colonnaOrdine >= 0 && m_impaccatura) {
        // Sorting needs the texts: the rows are decoded once here.
        lette.righe.resize(lette.inizi.size());
        for (qsizetype r = 0; r < lette.inizi.size(); ++r)
            m_impaccatura->Decodifica(lette.dati.constData() + lette.inizi[r], lette.righe[r]);
        lette.dati.clear();
        lette.inizi.clear();
    }
    OrdinaRighe(lette.righe, lette.numeri, m_def.colonnaOrdine);
    MostraRighe(lette);
    SegnalaLettura(lette);
}

void FinestraEsporta::SegnalaLettura(const ArchivioLetto &lette)
{
    // The flag is kept for cmdEsportaClick. An inaccessible archive gets the access message;
    // otherwise unreadable records get their own warning.
    m_inaccessibile = lette.inaccessibile;
    if (lette.inaccessibile)
        Messaggi::Avviso(EditorScheda::MessaggioAccesso(), this);
    else if (lette.illeggibili)
        Messaggi::Avviso(AvvisoSchedeIlleggibili(), this);
}

void FinestraEsporta::MostraRighe(ArchivioLetto &lette)
{
    ModelloGriglia *m = grdRecords->modello();
    // Packed rows take precedence over text rows. With neither, the grid gets righeProgetto empty
    // rows (none if that is negative) and no numbers. The data is moved out of lette, leaving it
    // spent.
    if (!lette.inizi.isEmpty()) {
        // The decoders capture their own copy of the shared pointer, so the grid's callbacks keep
        // the Impaccatura alive on their own.
        const std::shared_ptr<const Impaccatura> imp = m_impaccatura;
        m->ImpostaCompatte(
            std::move(lette.dati), std::move(lette.inizi), std::move(lette.numeri),
            [imp](const char *dati, QStringList &celle) { imp->Decodifica(dati, celle); },
            [imp](const char *dati, CelleRigaExcel &celle) { imp->Esporta(dati, celle); });
    } else if (!lette.righe.isEmpty()) {
        m->Imposta(std::move(lette.righe), std::move(lette.numeri));
    } else {
        m->Imposta(QVector<QStringList>(qMax(0, m_def.righeProgetto)), {});
    }
}

QVector<ColonnaExcel> FinestraEsporta::ColonneFile() const
{
    QVector<ColonnaExcel> colonne;
    colonne.reserve(m_def.colonne.size());
    for (const Colonna &c : m_def.colonne)
        colonne.append({c.testata.isEmpty() ? c.intestazione : c.testata,
                        c.larghezzaFile > 0 ? c.larghezzaFile : c.larghezza, c.allineamento});
    return colonne;
}

QVector<QStringList> FinestraEsporta::RigheGriglia() const
{
    const ModelloGriglia *m = grdRecords->modello();
    QVector<QStringList> righe(m->Righe());
    for (int r = 0; r < m->Righe(); ++r)
        m->CelleRiga(r, righe[r]);
    return righe;
}

QByteArray FinestraEsporta::ContenutoGriglia() const
{
    const ModelloGriglia *m = grdRecords->modello();
    // Takes the same sheet, columns and row callback that cmdEsportaClick passes to ScriviExcel,
    // and returns the result as bytes.
    return ContenutoExcel(
        m_def.foglio, ColonneFile(), m->Righe(),
        [m](qsizetype r, CelleRigaExcel &celle) { m->EsportaRiga(int(r), celle); });
}

void FinestraEsporta::cmdGuidaClick()
{
    // With no guida set, the help command does nothing.
    if (!m_def.guida.isEmpty()) ApriGuida(this, m_def.guida);
}

void FinestraEsporta::cmdEsportaClick()
{
    // A cell still being edited counts with the text it shows: moving the current cell
    // away commits the editor.
    grdRecords->setCurrentIndex(QModelIndex());
    // The flag comes from the last RiempiGriglia; export is refused with the access message shown
    // then.
    if (m_inaccessibile) {
        Messaggi::Avviso(EditorScheda::MessaggioAccesso(), this);
        return;
    }
    if (!Messaggi::Domanda(DomandaEsportazione(), this)) return;
    const QString percorso = PercorsoFile();
    const ModelloGriglia *m = grdRecords->modello();
    // Rows reach ScriviExcel one at a time through the model's EsportaRiga; a failure shows the
    // error and skips the offer to open the file.
    if (!ScriviExcel(percorso, m_def.foglio, ColonneFile(), m->Righe(),
                     [m](qsizetype r, CelleRigaExcel &celle) { m->EsportaRiga(int(r), celle); })) {
        Messaggi::Messaggio(ErroreEsportazione(), this);
        return;
    }
    if (Messaggi::Domanda(DomandaApertura(), this))
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}
