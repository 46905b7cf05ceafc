#include "ui/GrigliaCelle.h"

#include <QEvent>
#include <QHeaderView>

namespace
{
// The grid's column header. Its height comes from measuring every caption, which the view
// asks for again after each refill of the model although the captions never change: the
// measure is kept until the captions, the font or the style change.
class IntestazioneGriglia : public QHeaderView
{
public:
    explicit IntestazioneGriglia(QWidget *genitore) : QHeaderView(Qt::Horizontal, genitore)
    {
        // As the table view's own header.
        setSectionsClickable(true);
        setHighlightSections(true);
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { m_misura = {}; });
    }

    void setModel(QAbstractItemModel *modello) override
    {
        m_misura = {};
        QHeaderView::setModel(modello);
        if (modello)
            connect(modello, &QAbstractItemModel::headerDataChanged, this,
                    [this] { m_misura = {}; });
    }

    QSize sizeHint() const override
    {
        if (!m_misura.isValid()) m_misura = QHeaderView::sizeHint();
        return m_misura;
    }

protected:
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) m_misura = {};
        QHeaderView::changeEvent(e);
    }

private:
    mutable QSize m_misura;
};
} // namespace

GrigliaCelle::GrigliaCelle(QStringList intestazioni, QVector<bool> modificabili, QWidget *genitore)
    : QTableView(genitore),
      m_modello(new ModelloGriglia(std::move(intestazioni), std::move(modificabili), this))
{
    setHorizontalHeader(new IntestazioneGriglia(this));
    setModel(m_modello);
}

QString GrigliaCelle::intestazione(int colonna) const
{
    return m_modello->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool GrigliaCelle::modificabile(int riga, int colonna) const
{
    return m_modello->flags(m_modello->index(riga, colonna)) & Qt::ItemIsEditable;
}

void GrigliaCelle::scrivi(int riga, int colonna, const QString &testo)
{
    m_modello->setData(m_modello->index(riga, colonna), testo, Qt::EditRole);
}

void GrigliaCelle::modifica(int riga, int colonna)
{
    const QModelIndex i = m_modello->index(riga, colonna);
    setCurrentIndex(i);
    edit(i);
}
