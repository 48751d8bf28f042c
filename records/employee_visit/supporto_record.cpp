#include "records/employee_visit/supporto_record.h"

#include "core/base/cp1252.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/files/letturapersonalizzazioni.h"


namespace vorkan::records {

using namespace core;

void RileggiVoce(TR_Tabelle &voce, int codice)
{
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    (void)voce.Cerca(filtro, true, u"DESCRIZ"_qs);
}

QString LeggiMemo(const Riga &riga, const QString &colonna, Database *db)
{
    const Valore &v = riga.Campo(colonna);
    if (v.tipo() == Valore::Tipo::Binario && db && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(v.toBytes());
    return v.toString();
}

bool IsInstallazioneOffline(Database *db) { return LeggiFlagPersonalizzazione(u"OFFLINE"_qs, db); }


void TR_RecordNumerato::AggiungiChiaveNumerata(const QString &colonna, int &codice, bool mantieniChiave)
{
    if (GetStato() == tstrInsert) {
        if (!mantieniChiave)
            codice = int(ProssimoValoreGeneratore(GetDatabase(), GetGeneratore()));
        AggiungiValore(colonna, codice);
    } else if (GetStato() == tstrUpdate) {
        AggiungiValore(colonna, codice);
    }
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

qint64 ProssimoValoreGeneratore(Database *db, const QString &generatore)
{
    // The generator's name is one of the records' own constants, never outside input.
    const fb::ResultSet rs = db->Seleziona(u"SELECT GEN_ID("_qs + generatore + u", 1) FROM RDB$DATABASE"_qs);
    return rs.ContaRighe() ? rs.valore(0, 0).toInt64() : 0;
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

VociEsposizione::VociEsposizione() = default;
VociEsposizione::~VociEsposizione() = default;

TR_RischioDipendente *VociEsposizione::Rischio(int codice, TStatoRecord stato, Database *db)
{
    return CercaVoce(m_rischio, codice, stato, db);
}

TR_UnitaMisuraRischi *VociEsposizione::UnitaRischio(int codice, TStatoRecord stato, Database *db)
{
    return CercaVoce(m_unitaRischio, codice, stato, db);
}

TR_UnitaMisuraTempo *VociEsposizione::UnitaTempo(int codice, TStatoRecord stato, Database *db)
{
    return CercaVoce(m_unitaTempo, codice, stato, db);
}

void ScriviEsposizioneXML(pugi::xml_node nodo, VociEsposizione &voci, TStatoRecord stato, Database *db,
                          int codiceRischio, int unitaRischio, const QString &valore, int unitaTempo, int tempo,
                          const QString &note)
{
    FiglioXML(nodo, "descrizione", voci.Rischio(codiceRischio, stato, db)->GetDESCRIZ());
    FiglioXML(nodo, "UMiRis", voci.UnitaRischio(unitaRischio, stato, db)->GetDESCRIZ());
    FiglioXML(nodo, "ValRis", valore);
    FiglioXML(nodo, "UMiTem", voci.UnitaTempo(unitaTempo, stato, db)->GetDESCRIZ());
    FiglioXML(nodo, "ValTem", tempo);
    FiglioXML(nodo, "NotRis", note);
}

} // namespace vorkan::records
