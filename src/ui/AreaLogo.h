#pragma once

#include <QImage>
#include <QWidget>

// A picture control that keeps its picture at its own size and shows it fitted into its
// area, proportions kept, on white.
class AreaLogo : public QWidget
{
    Q_OBJECT
public:
    explicit AreaLogo(const QString &nome, QWidget *parent = nullptr);

    void impostaImmagine(const QImage &immagine);
    const QImage &immagine() const { return m_immagine; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_immagine;
};
