#pragma once

#include "reports/PaginaReport.h"

#include <QList>
#include <QWidget>

// The sheets of the preview: the prepared pages one below the other on a grey desk, at the
// chosen scale. Only pages that reach the repainted area are drawn.
class FogliAnteprima : public QWidget
{
    Q_OBJECT
public:
    explicit FogliAnteprima(QList<PaginaReport> pagine, QWidget *parent = nullptr);

    void ImpostaScala(double pixelPerMm);
    double Scala() const { return m_scala; }
    QSizeF PaginaPiuGrande() const;   // mm
    static constexpr int kBordo = 16; // pixels of desk around and between the sheets

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PaginaReport> m_pagine;
    double m_scala = 1;
};
