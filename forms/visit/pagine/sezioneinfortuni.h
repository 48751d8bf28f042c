#pragma once

#include "forms/visit/pagine/sezionesottorecord.h"

namespace vorkan::forms {

// "Infortuni - Traumi": the accidents and injuries of the visit, with the date or the period and year, and the kind.
class SezioneInfortuni : public SezioneSottorecord
{
    Q_OBJECT
public:
    explicit SezioneInfortuni(QWidget *parent);

protected:
    core::TMyRecordList &Lista(ListeVisita &liste) const override;
    std::unique_ptr<core::TMyRecord> NuovoRecord(core::Database *db, int visita, int azienda) const override;
    core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) override;
    void RiempiGriglia(ListeVisita &liste) override;
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override;
};

} // namespace vorkan::forms
