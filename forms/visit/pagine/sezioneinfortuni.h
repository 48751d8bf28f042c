#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_infortuni.h"

namespace vorkan::forms {

// "Infortuni - Traumi": the accidents and injuries of the visit, with the date or the period and year, and
// the kind.
class SezioneInfortuni : public SezioneListaVisita<records::TR_Vis_Infortunio, &ListeVisita::Infortuni>
{
    Q_OBJECT
public:
    explicit SezioneInfortuni(QWidget *parent);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms
