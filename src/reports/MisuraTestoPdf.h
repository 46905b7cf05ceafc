#pragma once

#include <QString>

// Widths of text in the standard PDF fonts, as the PDF back end will print it: used to wrap
// text that is to become a PDF. Keeps one libharu document open for its whole life.
class MisuraTestoPdf
{
public:
    MisuraTestoPdf();
    ~MisuraTestoPdf();
    MisuraTestoPdf(const MisuraTestoPdf &) = delete;
    MisuraTestoPdf &operator=(const MisuraTestoPdf &) = delete;

    // Width in millimetres of one line of text (no line breaks) in the design family.
    double Larghezza(const QString &testo, const QString &famiglia, double punti,
                     bool grassetto) const;

private:
    void *m_pdf = nullptr;
};
