#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_allergie.h"

namespace vorkan::core {
class TML_CheckBox;
}

namespace vorkan::forms {

// The allergies of "Anamnesi personale": the grid with its buttons and check list, and the
// three kinds an allergy can take, which only a visit with allergies may tick.
class SezioneAllergie : public SezioneListaVisita<records::TR_Vis_Allergia, &ListeVisita::Allergie>
{
    Q_OBJECT
public:
    explicit SezioneAllergie(QWidget *parent);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
    // The check list over the allergies; true when confirmed.
    virtual bool SceltaAllergieMultiple(records::TRL_Vis_Allergie &lista);

private:
    void SceltaMultipla();

    core::TML_CheckBox *MLChB_Asmigene, *MLChB_Rinocongiuntiviti, *MLChB_Dermatologiche;
};

} // namespace vorkan::forms
