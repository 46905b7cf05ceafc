#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that acts as a command: hand cursor, no focus, clicked() like a button.
// Photographs, caption pictures, icons and the picture buttons ("img...", "btn...", "imp...").
class ImmagineCliccabile : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ImmagineCliccabile(const QString &nome, const QPixmap &immagine = QPixmap(),
                                QWidget *parent = nullptr);

    void impostaImmagine(const QPixmap &immagine);
    const QPixmap &immagine() const { return m_immagine; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_immagine;
};
