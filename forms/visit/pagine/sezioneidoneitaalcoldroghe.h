#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace vorkan::forms {

// "Idoneità alcol - droghe": the health assessments for drug and alcohol dependence, each with
// its fitness pair, which only an assessment made may tick, and the days of unfitness for drugs.
class SezioneIdoneitaAlcolDroghe : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneIdoneitaAlcolDroghe(QWidget *parent);

    // A visit created a moment ago: no assessment, no judgement, no days.
    void RisposteUsuali();

signals:
    // The user ticked a box.
    void Modificata();

private:
    void accertamentoCambiato(QAbstractButton *accertamento, QAbstractButton *idoneo, QAbstractButton *nonIdoneo,
                              QLineEdit *giorni);

    QAbstractButton *MLChB_AccSanTox, *MLChB_IdoTox, *MLChB_NonIdoTox, *MLChB_AccSanAlcol, *MLChB_IdoAlcol,
        *MLChB_NonIdoAlcol;
    QLineEdit *MLE_GgNonIdoTox;
};

} // namespace vorkan::forms
