#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

// The design families of the templates and what each back end uses for them. On screen and
// paper: Arial and Courier New are the metric-compatible Liberation fonts, Verdana and Tahoma
// DejaVu Sans. In PDF files: the standard fonts, Courier for Courier New, Helvetica otherwise.
QString FamigliaSchermo(const QString &famiglia);
QFont FontSchermo(const QString &famiglia, double punti, bool grassetto);
QByteArray FontPdf(const QString &famiglia, bool grassetto);

// Where a line of text sits in its line box, the same for both back ends: the box is centred
// on ascent + descent (fractions of the font size) of the family's metric-compatible font.
struct MetricaVerticale {
    double ascendente;
    double discendente;
};
MetricaVerticale MetricaFont(const QString &famiglia);

// The baseline (mm) of a line whose box starts at cima and is interlinea high.
double LineaDiBase(const QString &famiglia, double punti, double cima, double interlinea);
