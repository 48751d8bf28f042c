#include "records/employee_visit/vis_sottorecord.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisRischi = u"VIS_RISCHI"_qs;
const QString kVisPrgSrvSan = u"VIS_PRG_SRV_SAN"_qs;
const QString kVisVaccinazioni = u"VIS_VACCINAZIONI"_qs;
const QString kVisLavPrec = u"VIS_LAV_PREC"_qs;
const QString kVisMalPro = u"VIS_MAL_PRO"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Rischio

const TabellaColonne<TR_Vis_Rischio> &TR_Vis_Rischio::Colonne()
{
    using T = TabellaColonne<TR_Vis_Rischio>;
    static const T colonne = TabellaConEsposizione<TR_Vis_Rischio>(
        {T::Intero("COD_VIS", &TR_Vis_Rischio::m_COD_VIS).Chiave()},
        {
            T::Flag("IDO_PRZ", &TR_Vis_Rischio::m_IDO_PRZ),
            T::Flag("NON_IDO", &TR_Vis_Rischio::m_NON_IDO),
            T::Intero("COD_AZI", &TR_Vis_Rischio::m_COD_AZI).Chiave(),
        });
    return colonne;
}

TR_Vis_Rischio::TR_Vis_Rischio(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisRischi);
    DichiaraChiavi();
}

bool TR_Vis_Rischio::IsRischioRumore() { return GetRischio()->GetDESCRIZ().toUpper().contains(u"RUMORE"_qs); }

bool TRL_Vis_Rischio::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisRischi, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Rischio::CaricaPerChiave(const TFiltroVisitaRischio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisRischi, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Prg_Srv_San

const TabellaColonne<TR_Vis_Prg_Srv_San> &TR_Vis_Prg_Srv_San::Colonne()
{
    using T = TabellaColonne<TR_Vis_Prg_Srv_San>;
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Prg_Srv_San::m_COD_VIS).Chiave(),
        T::Intero("COD_ESA", &TR_Vis_Prg_Srv_San::m_COD_ESA).Chiave(),
        T::Intero("COD_SCA", &TR_Vis_Prg_Srv_San::m_COD_SCA).Chiave(),
        T::Intero("COD_AZI", &TR_Vis_Prg_Srv_San::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Prg_Srv_San::TR_Vis_Prg_Srv_San(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisPrgSrvSan);
    DichiaraChiavi();
}

TR_Vis_Prg_Srv_San::~TR_Vis_Prg_Srv_San() = default;

TR_Esame *TR_Vis_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Vis_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

bool TRL_Vis_Prg_Srv_San::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisPrgSrvSan, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Prg_Srv_San::CaricaPerChiave(const TFiltroVisitaPrgSrvSan &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Vaccinazione

const TabellaColonne<TR_Vis_Vaccinazione> &TR_Vis_Vaccinazione::Colonne()
{
    using T = TabellaColonne<TR_Vis_Vaccinazione>;
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Vaccinazione::m_COD_VIS).Chiave(),
        T::Intero("COD_VAC", &TR_Vis_Vaccinazione::m_COD_VAC).Chiave(),
        T::Data("DAT_VAC", &TR_Vis_Vaccinazione::m_DAT_VAC).Chiave(),
        T::Testo("PER_VAC", &TR_Vis_Vaccinazione::m_PER_VAC),
        T::Intero("COD_AZI", &TR_Vis_Vaccinazione::m_COD_AZI).Chiave(),
        T::Memo("NOT_VAC", &TR_Vis_Vaccinazione::m_NOT_VAC),
        T::Data("DAT_SCA", &TR_Vis_Vaccinazione::m_DAT_SCA),
        T::Flag("FATTUR", &TR_Vis_Vaccinazione::m_FATTUR),
        T::Testo("NUM_FAT", &TR_Vis_Vaccinazione::m_NUM_FAT),
        T::Intero("ANN_FAT", &TR_Vis_Vaccinazione::m_ANN_FAT),
    };
    return colonne;
}

TR_Vis_Vaccinazione::TR_Vis_Vaccinazione(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisVaccinazioni);
    DichiaraChiavi();
}

TR_Vis_Vaccinazione::~TR_Vis_Vaccinazione() = default;

TR_Vaccinazione *TR_Vis_Vaccinazione::GetVaccinazione() { return CaricaVoce(m_vaccinazione, *this, m_COD_VAC); }

void TR_Vis_Vaccinazione::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    ImpostaChiave(u"DAT_VAC"_qs, riga.Campo(u"DAT_VAC"_qs));
}

QString TRL_Vis_Vaccinazione::GeneraOrderBy(const QString &) { return u" ORDER BY DAT_VAC"_qs; }

bool TRL_Vis_Vaccinazione::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    termini::AggiungiFattura(condizione, filtro.GetNUM_FAT(), filtro.GetANN_FAT());
    return CaricaCondizione(kVisVaccinazioni, condizione, esattamenteUno);
}

bool TRL_Vis_Vaccinazione::CaricaPerFiltro(const TFiltroVisitaVaccinazione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisVaccinazioni, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Lav_Prec

const TabellaColonne<TR_Vis_Lav_Prec> &TR_Vis_Lav_Prec::Colonne()
{
    using T = TabellaColonne<TR_Vis_Lav_Prec>;
    using L = TR_Vis_Lav_Prec;
    static const T colonne = {
        T::Intero("COD_VIS", &L::m_COD_VIS).Chiave(),
        T::Data("DAT_INI", &L::m_DAT_INI).Chiave().Xml("DatIni"),
        T::Data("DAT_FIN", &L::m_DAT_FIN).Chiave().Xml("DatFin"),
        T::Testo("PERIODO", &L::m_PERIODO, LunghezzaPERIODO).Chiave().Xml("Periodo"),
        T::Testo("AZIENDA", &L::m_AZIENDA, LunghezzaAZIENDA).Xml("AziendaLP"),
        T::Intero("COD_MAN", &L::m_COD_MAN),
        T::Testo("MAN_DES", &L::m_MAN_DES, LunghezzaMAN_DES).Xml("DescrizioneMansione"),
        T::Testo("RISCHI", &L::m_RISCHI, LunghezzaRISCHI).Xml("Rischi"),
        T::Testo("REPARTO", &L::m_REPARTO, LunghezzaREPARTO).Xml("Reparto"),
        T::Testo("CONTRATTO", &L::m_CONTRATTO, LunghezzaCONTRATTO).Xml("Contratto"),
        T::Memo("DESCRIZ", &L::m_DESCRIZ).Xml("DescrizioneCompleta"),
        T::Intero("COD_AZI", &L::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Lav_Prec::TR_Vis_Lav_Prec(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisLavPrec);
    DichiaraChiavi();
}

void TR_Vis_Lav_Prec::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    for (const QString &chiave : {u"DAT_INI"_qs, u"DAT_FIN"_qs, u"PERIODO"_qs})
        ImpostaChiave(chiave, riga.Campo(chiave));
}

bool TRL_Vis_Lav_Prec::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisLavPrec, CondizioneSottoRecordVisita(filtro), esattamenteUno);
}

bool TRL_Vis_Lav_Prec::CaricaPerChiave(const TFiltroVisitaLavoroPrecedente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisLavPrec, CondizioneFiltro(filtro), esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Mal_Pro

const TabellaColonne<TR_Vis_Mal_Pro> &TR_Vis_Mal_Pro::Colonne()
{
    using T = TabellaColonne<TR_Vis_Mal_Pro>;
    using M = TR_Vis_Mal_Pro;
    static const T colonne = {
        T::Intero("COD_VIS", &M::m_COD_VIS).Chiave(),
        T::Testo("DES_MAL", &M::m_DES_MAL, LunghezzaDES_MAL).Xml("DesMal"),
        T::Data("DAT_MAL", &M::m_DAT_MAL).Chiave().Xml("DatMal"),
        T::Intero("COD_AZI", &M::m_COD_AZI).Chiave(),
        T::Testo("IDENT", &M::m_IDENT, LunghezzaIDENT).Xml("Identificativo"),
        T::Codice("RIC_INA", &M::m_RIC_INA, ConvertiTriStatoInSN, ConvertiSNInTriStato).Xml("RicIna"),
        T::Intero("PUN_INV", &M::m_PUN_INV).Xml("PunInv"),
    };
    return colonne;
}

TR_Vis_Mal_Pro::TR_Vis_Mal_Pro(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisMalPro);
    DichiaraChiavi();
}

void TR_Vis_Mal_Pro::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    ImpostaChiave(u"DAT_MAL"_qs, riga.Campo(u"DAT_MAL"_qs));
}

bool TRL_Vis_Mal_Pro::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    if (!filtro.GetListaCOD_STA().isEmpty()) {
        // The sites of the employees' current departments.
        ComandoSql t(
            u"EXISTS (SELECT * FROM VISITE MV, DIPENDENTI MD, REPARTI MR WHERE MV.COD_VIS = VIS_MAL_PRO.COD_VIS"
            " AND MV.COD_AZI = VIS_MAL_PRO.COD_AZI AND MD.COD_DIP = MV.COD_DIP AND MD.COD_AZI = MV.COD_AZI"
            " AND MD.COD_REP = MR.COD_REP AND "_qs);
        ComandoSql siti;
        termini::AggiungiLista(siti, u"MR.COD_STA"_qs, filtro.GetListaCOD_STA());
        AccodaAnd(condizione, t.Accoda(siti).Testo(u")"_qs));
    }
    return CaricaCondizione(kVisMalPro, condizione, esattamenteUno);
}

bool TRL_Vis_Mal_Pro::CaricaPerChiave(const TFiltroVisitaMalattiaProfessionale &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisMalPro, CondizioneFiltro(filtro), esattamenteUno);
}

} // namespace vorkan::records
