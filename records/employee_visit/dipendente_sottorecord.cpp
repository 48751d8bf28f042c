#include "records/employee_visit/dipendente_sottorecord.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kDipRis = u"DIP_RIS"_qs;
const QString kDipPrgSrvSan = u"DIP_PRG_SRV_SAN"_qs;
const QString kDipVac = u"DIP_VAC"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Dip_Ris

const TabellaColonne<TR_Dip_Ris> &TR_Dip_Ris::Colonne()
{
    using T = TabellaColonne<TR_Dip_Ris>;
    static const T colonne = TabellaConEsposizione<TR_Dip_Ris>({T::Intero("COD_DIP", &TR_Dip_Ris::m_COD_DIP).Chiave()},
                                                               {T::Intero("COD_AZI", &TR_Dip_Ris::m_COD_AZI).Chiave()});
    return colonne;
}

TR_Dip_Ris::TR_Dip_Ris(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipRis);
    DichiaraChiavi();
}

bool TRL_Dip_Ris::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Ris::CaricaPerFiltro(const TFiltroDipendenteRischio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Dip_Prg_Srv_San

const TabellaColonne<TR_Dip_Prg_Srv_San> &TR_Dip_Prg_Srv_San::Colonne()
{
    using T = TabellaColonne<TR_Dip_Prg_Srv_San>;
    using P = TR_Dip_Prg_Srv_San;
    static const T colonne = {
        T::Intero("COD_DIP", &P::m_COD_DIP).Chiave(),
        T::Intero("COD_ESA", &P::m_COD_ESA).Chiave(),
        T::Intero("COD_SCA", &P::m_COD_SCA).Chiave(),
        T::Codice("TIP_VIM", &P::m_TIP_VIM, ConvertiTipoVisitaProtocolloInCodice, ConvertiCodiceTipoVisita),
        T::Intero("COD_AZI", &P::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Dip_Prg_Srv_San::TR_Dip_Prg_Srv_San(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipPrgSrvSan);
    DichiaraChiavi();
}

TR_Dip_Prg_Srv_San::~TR_Dip_Prg_Srv_San() = default;

TR_Esame *TR_Dip_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Dip_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

bool TRL_Dip_Prg_Srv_San::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Prg_Srv_San::CaricaPerFiltro(const TFiltroDipendentePSS &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Dip_Vaccinazioni

const TabellaColonne<TR_Dip_Vaccinazioni> &TR_Dip_Vaccinazioni::Colonne()
{
    using T = TabellaColonne<TR_Dip_Vaccinazioni>;
    using V = TR_Dip_Vaccinazioni;
    static const T colonne = {
        T::Intero("COD_DIP", &V::m_COD_DIP).Chiave(),
        T::Codice("COD_VAC", &V::m_COD_VAC, ConvertiVaccinazioneInCodice, ConvertiCodiceInVaccinazione)
            .Conversione(
                &V::letteraVaccino,
                [](V &v, const Valore &x) { v.m_COD_VAC = ConvertiCodiceInVaccinazione(x.toString().trimmed()); })
            .Chiave()
            .Xml("Vaccinazione"),
        T::Codice("TIP_OBB", &V::m_TIP_OBB, ConvertiObbligoVaccinaleInCodice, ConvertiCodiceInObbligoVaccinale)
            .Xml("Obbligatorieta"),
        T::Intero("COD_AZI", &V::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Dip_Vaccinazioni::TR_Dip_Vaccinazioni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipVac);
    DichiaraChiavi();
}

Valore TR_Dip_Vaccinazioni::letteraVaccino(const TR_Dip_Vaccinazioni &v)
{
    const QString lettera = ConvertiVaccinazioneInCodice(v.m_COD_VAC);
    if (!lettera.isEmpty())
        return lettera;
    // No vaccine of the table: the letter the row was read with, so that an update does
    // not blank the key of a vaccine this release does not know.
    const Valore letta = v.ValoreChiave(u"COD_VAC"_qs);
    return letta.isNull() ? Valore(lettera) : letta;
}

void TR_Dip_Vaccinazioni::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    ImpostaChiave(u"COD_VAC"_qs, riga.Testo(u"COD_VAC"_qs).trimmed());
}

bool TRL_Dip_Vaccinazioni::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Vaccinazioni::CaricaPerFiltro(const TFiltroDipendenteVaccinazione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneFiltro(filtro), esattamenteUno);
}

} // namespace vorkan::records
