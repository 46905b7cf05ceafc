#pragma once

#include "reports/PaginaReport.h"
#include "ui/UscitaReport.h"

#include <QDialog>
#include <QList>

class FogliAnteprima;
class QComboBox;
class QPushButton;
class QScrollArea;
class Report;

// The preview window of a prepared report: print, zoom, full screen and close. The report
// cannot be changed here. It opens at the caller's zoom, maximised if asked.
class AnteprimaReport : public QDialog
{
    Q_OBJECT
public:
    AnteprimaReport(QList<PaginaReport> pagine, const QString &documento, QWidget *parent = nullptr,
                    const OpzioniAnteprima &opzioni = {});

    // Shows the report modally over the window and returns when the user closes it.
    static void Mostra(const Report &report, QWidget *finestra);

    double Scala() const; // pixels per mm of the sheets

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void showEvent(QShowEvent *event) override;

private:
    void ApplicaZoom();
    void Stampa();
    void SchermoIntero();

    QList<PaginaReport> m_pagine;
    QString m_documento;
    FogliAnteprima *m_fogli = nullptr;
    QScrollArea *m_area = nullptr;
    QComboBox *m_zoom = nullptr;
    QPushButton *m_schermoIntero = nullptr;
    Qt::WindowStates m_primaDelloSchermoIntero;
};
