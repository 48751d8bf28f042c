#pragma once

#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezionesottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::forms {

// "Sostanze stupefacenti": the narcotic substances of the visit, past and current use, sorted by substance.
class SezioneSostanzeStupefacenti
    : public SezioneListaVisita<records::TR_Vis_Sostanza_Stupefacente, &ListeVisita::SostanzeStupefacenti>
{
    Q_OBJECT
public:
    explicit SezioneSostanzeStupefacenti(QWidget *parent);

protected:
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms
