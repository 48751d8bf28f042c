#pragma once

#include "forms/visit/pagine/paginacampi.h"

namespace vorkan::forms {

// "Visita Medica e Quest. Add.Gest.Emergenze": the emergency-management questionnaire, the
// anamnesis notes and the ECG each with its standard answer offered beside it.
class PaginaQuestionarioAGE : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaQuestionarioAGE(QWidget *parent);

    // The pick buttons beside the notes and the ECG; height, weight and glycaemia, left,
    // recompute the body-mass index.
    void Prepara() override;
};

} // namespace vorkan::forms
