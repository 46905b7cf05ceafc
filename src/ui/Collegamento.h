#pragma once

#include <QAbstractButton>

// A link text ("lnkWeb"): Tahoma 14, underlined, dark blue; orange while the mouse is
// pressed on it or on its picture (ColoreCollegamento). It takes no focus.
class Collegamento : public QAbstractButton
{
    Q_OBJECT
public:
    static const QColor kBlu;       // ARGB FF00008B
    static const QColor kArancione; // ARGB FFFFA500

    Collegamento(const QString &nome, const QString &testo, QWidget *parent = nullptr);

    QColor colore() const { return m_colore; }
    void impostaColore(const QColor &c);

    // The picture beside the link behaves like the link: pressing turns the link orange,
    // releasing turns it blue, a click acts like a click on the link.
    void affianca(QAbstractButton *immagine);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colore;
};
