#pragma once

#include <QWidget>

// The focus highlight "eff...": a yellow rectangle with a border graded from yellow to white,
// 4 units larger than its field on every side, lying behind it. It follows the field's
// geometry and is hidden until the field takes the focus.
class RettangoloEvidenza : public QWidget
{
    Q_OBJECT
public:
    explicit RettangoloEvidenza(QWidget *campo);

    // The rectangle of campo: an existing sibling "eff" + name without its three-letter
    // prefix, or a new one.
    static QWidget *di(QWidget *campo);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void segui();
    QWidget *m_campo;
};
