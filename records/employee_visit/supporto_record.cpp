#include "records/employee_visit/supporto_record.h"

#include "core/base/cp1252.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"


namespace vorkan::records {

using namespace core;

QString LeggiMemo(const Riga &riga, const QString &colonna, Database *db)
{
    const Valore &v = riga.Campo(colonna);
    if (v.tipo() == Valore::Tipo::Binario && db && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(v.toBytes());
    return v.toString();
}


void TR_RecordNumerato::AggiungiChiaveNumerata(const QString &colonna, int codice, bool mantieniChiave)
{
    if (GetStato() == tstrInsert || GetStato() == tstrUpdate)
        AggiungiValore(colonna, ValoreChiavePerStato(codice, mantieniChiave));
}

void TR_RecordNumerato::AggiungiUltimaModifica(QDate &data, QString &ora)
{
    if ((GetStato() != tstrInsert && GetStato() != tstrUpdate) || !TimbroModificheAttivo(GetDatabase()))
        return;
    const QDateTime adesso = QDateTime::currentDateTime();
    data = adesso.date();
    ora = FormattaOraMillisecondi(adesso.time());
    AggiungiValore(u"LAST_MODIFIED"_qs, data);
    AggiungiValore(u"LAST_MODIFIED_HOUR"_qs, ora);
}


QString MessaggioEccezione(const std::exception &e)
{
    if (const auto *errore = dynamic_cast<const fb::Error *>(&e))
        return errore->messaggio();
    return QString::fromUtf8(e.what());
}


} // namespace vorkan::records

namespace vorkan::records {

using namespace core;

} // namespace vorkan::records
