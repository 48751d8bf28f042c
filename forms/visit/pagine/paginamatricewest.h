#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QList>

#include <vector>

class QCheckBox;
class QLabel;

namespace vorkan::forms {

// "Matrice West": the smoking matrix's six questions, each a row of exclusive answer boxes
// with its score, and the two verdicts the scores give: the dependence grade from the
// first two questions, the motivation to quit from the other four. Its boxes are the
// module's fields, shown and stored as a field page's.
class PaginaMatriceWest : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaMatriceWest(QWidget *parent);

private:
    struct Domanda {
        QList<QCheckBox *> caselle;
        QLabel *punti = nullptr;
    };
    // A click in a question: its other boxes unticked, its score written and its verdict's
    // total taken again from the scores shown.
    void risposta(int domanda, QCheckBox *casella);

    std::vector<Domanda> m_domande;
    QLabel *L_MW_GradoDipendenza, *L_MW_GradoDipendenzaValore, *L_MW_MotivazioneSmettere,
        *L_MW_MotivazioneSmettereValue;
};

} // namespace vorkan::forms
