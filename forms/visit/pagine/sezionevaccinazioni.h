#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

// "Vaccinazioni": the vaccinations of the visit, with the date or period, the expiry, the notes and whether
// it is billed.
class SezioneVaccinazioni : public SezioneListaVisita<records::TR_Vis_Vaccinazione, &ListeVisita::Vaccinazioni>
{
    Q_OBJECT
public:
    explicit SezioneVaccinazioni(QWidget *parent);

protected:
    std::unique_ptr<core::TMyRecord> NuovoRecord(core::Database *db, int visita, int azienda) const override;
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms
