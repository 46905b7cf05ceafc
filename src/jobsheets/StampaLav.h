#pragma once

#include "ui/FinestraDocumento.h"

// The job sheet on screen printed on paper.
class TfrmStampaLav : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget *proprietario = nullptr);
};

extern TfrmStampaLav *frmStampaLav;
