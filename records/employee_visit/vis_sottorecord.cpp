/*
 * Ties six kinds of visit rows to their tables: for each kind, a static column table, a
 * constructor that names the table and declares the keys, and a list that loads, deletes and
 * searches. A column entry joins a database column to its field and says whether it is a key,
 * which XML child carries it, which code table describes it and which message reports an import
 * difference. Loads and deletes turn a filter into a condition on the table, while Trova only
 * scans rows already in the list, so a load must come first. Vaccination loads also hand their
 * rows one shared set of expiry rules.
 */
#include "records/employee_visit/vis_sottorecord.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/filters/termini.h"
#include "records/company/vaccinazioni.h"
#include "records/employee_visit/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

// Each name serves both the record's SetTabella and the list's loads and deletes, so a row is
// saved to the table it was read from.
const QString kVisRischi = u"VIS_RISCHI"_qs;
const QString kVisProtezioni = u"VIS_PROTEZIONI"_qs;
const QString kVisPrgSrvSan = u"VIS_PRG_SRV_SAN"_qs;
const QString kVisVaccinazioni = u"VIS_VACCINAZIONI"_qs;
const QString kVisLavPrec = u"VIS_LAV_PREC"_qs;
// This name is also written out inside the EXISTS text of TRL_Vis_Mal_Pro::CaricaPerVisita; the
// two must change together, or the subquery would refer to a table absent from the outer query.
const QString kVisMalPro = u"VIS_MAL_PRO"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Rischio

const TabellaColonne<TR_Vis_Rischio> &TR_Vis_Rischio::Colonne()
{
    using T = TabellaColonne<TR_Vis_Rischio>;
    // The exposure's columns with the children ScriviEsposizioneXML writes.
    static const T colonne = [] {
        // The exposure columns are taken by position: 0 is the risk, 1 and 2 the risk's unit and
        // value, 3 and 4 the time's unit and value, 5 the notes. If ColonneEsposizione changed its
        // order, the XML names and import messages below would silently land on other columns.
        // COD_RIS is a key of this table but gets no Chiave here, so that mark has to come with
        // e[0].
        const auto e = ColonneEsposizione<TR_Vis_Rischio>();
        return T{
            T::Intero("COD_VIS", &TR_Vis_Rischio::m_COD_VIS).Chiave(),
            e[0].Xml("descrizione").Voce(int(TipoTabella::RischioDipendente)),
            e[1].Xml("UMiRis").Voce(int(TipoTabella::UnitaMisuraRischi)).Confronto("Visita - UMiRis modificata"),
            e[2].Xml("ValRis").Confronto("Visita - ValRis modificata"),
            e[3].Xml("UMiTem").Voce(int(TipoTabella::UnitaMisuraTempo)).Confronto("Visita - UMiTem modificata"),
            e[4].Xml("ValTem").Confronto("Visita - ValTem modificata"),
            e[5].Xml("NotRis").Confronto("Visita - NotRis modificata", true),
            T::Flag("IDO_PRZ", &TR_Vis_Rischio::m_IDO_PRZ).Xml("IdoPrz").Confronto("Visita - IdoPrz modificata"),
            T::Flag("NON_IDO", &TR_Vis_Rischio::m_NON_IDO).Xml("NonIdo").Confronto("Visita - NonIdo modificata"),
            T::Intero("COD_AZI", &TR_Vis_Rischio::m_COD_AZI).Chiave(),
        };
    }();
    // The table is a function-local static: built at the first call, then shared by reference by
    // all the records of this type, so it must hold nothing that belongs to one row.
    return colonne;
}

TR_Vis_Rischio::TR_Vis_Rischio(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisRischi);
    // The keys are the columns marked Chiave in Colonne. Adding or removing a mark there changes
    // which stored row a save addresses.
    DichiaraChiavi();
}

// The answer depends on the wording of the risk's entry, not on its code: "Rumore impulsivo" gives
// true, "Vibrazioni" false, and rewording the entry can change the result.
bool TR_Vis_Rischio::IsRischioRumore() { return GetRischio()->GetDESCRIZ().toUpper().contains(u"RUMORE"_qs); }

bool TRL_Vis_Rischio::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisRischi, filtro, esattamenteUno);
}

bool TRL_Vis_Rischio::CaricaPerChiave(const TFiltroVisitaRischio &filtro, bool esattamenteUno)
{
    // A field left at 0 adds no condition. Company 3, visit 0 and risk 7 therefore load the rows
    // of risk 7 in all the visits of company 3, not in a visit numbered 0.
    return CaricaCondizione(kVisRischi, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Rischio::CancellaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisRischi, filtro); }

TR_Vis_Rischio *TRL_Vis_Rischio::Trova(const TFiltroVisitaRischio &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Rischio &r) {
        // Here 0 is an ordinary value, unlike in CaricaPerChiave: a filter with COD_RIS 0 matches
        // only a row whose COD_RIS is 0. The visit is compared through the filter's COD_VIS field,
        // so a filter on which only the visit code used by the loads was set does not find its
        // row.
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_RIS() == filtro.GetCOD_RIS();
    });
}

// ---------------------------------------------------------------- TR_Vis_Protezione

const TabellaColonne<TR_Vis_Protezione> &TR_Vis_Protezione::Colonne()
{
    using T = TabellaColonne<TR_Vis_Protezione>;
    // With every column a key, a visit can hold a given piece of equipment only once, and there is
    // no Confronto because no other value could differ. The XML child carries the entry's
    // description in place of the code.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Protezione::m_COD_VIS).Chiave(),
        T::Intero("COD_PRO", &TR_Vis_Protezione::m_COD_PRO)
            .Chiave()
            .Xml("descrizione")
            .Voce(int(TipoTabella::MezzoProtezione)),
        T::Intero("COD_AZI", &TR_Vis_Protezione::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Protezione::TR_Vis_Protezione(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisProtezioni);
    DichiaraChiavi();
}

TR_Vis_Protezione::~TR_Vis_Protezione() = default;

// The entry is held in m_mezzoProtezione, so the record owns what is returned: callers must not
// delete it or keep it longer than the record.
TR_MezzoProtezione *TR_Vis_Protezione::GetMezzoProtezione() { return CaricaVoce(m_mezzoProtezione, *this, m_COD_PRO); }

bool TRL_Vis_Protezione::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisProtezioni, filtro, esattamenteUno);
}

bool TRL_Vis_Protezione::CaricaPerChiave(const TFiltroVisitaProtezione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisProtezioni, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Protezione::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisProtezioni, filtro);
}

TR_Vis_Protezione *TRL_Vis_Protezione::Trova(const TFiltroVisitaProtezione &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Protezione &r) {
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_PRO() == filtro.GetCOD_PRO();
    });
}

// ---------------------------------------------------------------- TR_Vis_Prg_Srv_San

const TabellaColonne<TR_Vis_Prg_Srv_San> &TR_Vis_Prg_Srv_San::Colonne()
{
    using T = TabellaColonne<TR_Vis_Prg_Srv_San>;
    // COD_SCA is part of the key, so exam 5 with periodicity 2 and exam 5 with periodicity 3 are
    // two separate rows of the same visit.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Prg_Srv_San::m_COD_VIS).Chiave(),
        T::Intero("COD_ESA", &TR_Vis_Prg_Srv_San::m_COD_ESA).Chiave().Xml("esame").Voce(int(TipoTabella::Esame)),
        T::Intero("COD_SCA", &TR_Vis_Prg_Srv_San::m_COD_SCA).Chiave().Xml("scadenza").Voce(int(TipoTabella::Scadenza)),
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

// The entry stays owned by the record through m_esame, as the one of GetScadenza does through
// m_scadenza.
TR_Esame *TR_Vis_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Vis_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

bool TRL_Vis_Prg_Srv_San::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisPrgSrvSan, filtro, esattamenteUno);
}

bool TRL_Vis_Prg_Srv_San::CaricaPerChiave(const TFiltroVisitaPrgSrvSan &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Prg_Srv_San::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisPrgSrvSan, filtro);
}

TR_Vis_Prg_Srv_San *TRL_Vis_Prg_Srv_San::Trova(const TFiltroVisitaPrgSrvSan &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Prg_Srv_San &r) {
        // Both codes must match, since the exam alone does not identify a row: a search for exam 5
        // with periodicity 3 passes over a row of exam 5 with periodicity 2.
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_ESA() == filtro.GetCOD_ESA() && r.GetCOD_SCA() == filtro.GetCOD_SCA();
    });
}

// ---------------------------------------------------------------- TR_Vis_Vaccinazione

const TabellaColonne<TR_Vis_Vaccinazione> &TR_Vis_Vaccinazione::Colonne()
{
    using T = TabellaColonne<TR_Vis_Vaccinazione>;
    using V = TR_Vis_Vaccinazione;
    // The children the reader takes; ScriviXML writes CodVac too.
    static const T colonne = {
        T::Intero("COD_VIS", &V::m_COD_VIS).Chiave(),
        T::Intero("COD_VAC", &V::m_COD_VAC).Chiave().Xml("DesVac").Voce(int(TipoTabella::Vaccinazione)),
        T::Data("DAT_VAC", &V::m_DAT_VAC).Chiave().Xml("DatVac").Confronto("Visita - DatVac modificata"),
        T::Testo("PER_VAC", &V::m_PER_VAC, 20).Chiave().Xml("PerVac").Confronto("Visita - PerVac modificata"),
        T::Intero("COD_AZI", &V::m_COD_AZI).Chiave(),
        T::Memo("NOT_VAC", &V::m_NOT_VAC).Xml("NotVac").Confronto("Visita - NotVac modificata"),
        T::Data("DAT_SCA", &V::m_DAT_SCA).Xml("DatSca").Confronto("Visita - DatSca modificata"),
        T::Flag("FATTUR", &V::m_FATTUR).Xml("Fatturabile").Confronto("Visita - Fatturabile modificata"),
        T::Testo("NUM_FAT", &V::m_NUM_FAT, 10).Xml("NumeroFattura").Confronto("Visita - Numero fattura modificata"),
        T::Intero("ANN_FAT", &V::m_ANN_FAT).Xml("AnnoFattura").Confronto("Visita - AnnoFattura modificata"),
    };
    return colonne;
}

TR_Vis_Vaccinazione::TR_Vis_Vaccinazione(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(kVisVaccinazioni);
    DichiaraChiavi();
}

// Defined here and not in the header, which only forward-declares the two expiry rule records:
// destroying the unique_ptr members that hold them needs their complete types.
TR_Vis_Vaccinazione::~TR_Vis_Vaccinazione() = default;

TR_Vaccinazione *TR_Vis_Vaccinazione::GetVaccinazione() { return CaricaVoce(m_vaccinazione, *this, m_COD_VAC); }

// Then by vaccine, which with the day makes the order the same at every reading.
QString TRL_Vis_Vaccinazione::GeneraOrderBy(const QString &) { return u" ORDER BY DAT_VAC, COD_VAC"_qs; }

bool TRL_Vis_Vaccinazione::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    // An invoice is identified by number and year together. With number 12 and year 0 the invoice
    // is ignored and all the visit's vaccinations load. The columns passed here repeat the order
    // of GeneraOrderBy, so a change to one belongs in the other.
    if (filtro.GetNUM_FAT().isEmpty() || filtro.GetANN_FAT() == 0)
        return conRegole(
            CaricaPerVisitaECondizione(kVisVaccinazioni, filtro, esattamenteUno, {u"DAT_VAC"_qs, u"COD_VAC"_qs}));
    // CaricaCondizione takes one complete condition, so the visit's terms are built first and the
    // invoice's are then added to the same command, narrowing the visit's rows.
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    termini::AggiungiFattura(condizione, filtro.GetNUM_FAT(), filtro.GetANN_FAT());
    return conRegole(CaricaCondizione(kVisVaccinazioni, condizione, esattamenteUno));
}

bool TRL_Vis_Vaccinazione::CaricaPerFiltro(const TFiltroVisitaVaccinazione &filtro, bool esattamenteUno)
{
    // Every load of this list passes through conRegole. A new load that skipped it would still
    // give correct rows, but each would read the expiry rules from the database by itself at each
    // question.
    return conRegole(CaricaCondizione(kVisVaccinazioni, CondizioneFiltro(filtro), esattamenteUno));
}

// Returns the load's result unchanged, so that it can wrap a load in the return statement; after a
// failed load the rows are left without shared rules.
bool TRL_Vis_Vaccinazione::conRegole(bool caricata)
{
    if (caricata) {
        // One object per load, read only when a row first asks for its expiry: 200 rows hold 200
        // pointers to one set, and each rule table is read once instead of once per row. The
        // shared_ptr keeps the rules alive as long as any row uses them. The next load makes a new
        // object, so changes to the rule tables are then seen.
        auto regole = std::make_shared<RegoleScadenzaVaccinazioni>(GetDatabase());
        for (int i = 0; i < Conta(); ++i)
            Elemento(i)->UsaRegoleScadenza(regole);
    }
    return caricata;
}

bool TRL_Vis_Vaccinazione::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisVaccinazioni, filtro);
}

TR_Vis_Vaccinazione *TRL_Vis_Vaccinazione::Trova(const TFiltroVisitaVaccinazione &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Vaccinazione &r) {
        // Company, visit and vaccine must match in every case; day and period below only choose
        // among the rows that pass.
        if (r.GetCOD_AZI() != filtro.GetCOD_AZI() || r.GetCOD_VIS() != filtro.GetCOD_VIS()
            || r.GetCOD_VAC() != filtro.GetCOD_VAC())
            return false;
        // A day in the filter decides alone and the period is then not looked at. With two doses
        // "1" and "2" of one vaccine on the same day, a filter with that day returns whichever was
        // loaded first, even if its period is "2".
        if (!IsDataZero(filtro.GetDAT_VAC()))
            return StessaData(r.GetDAT_VAC(), filtro.GetDAT_VAC());
        if (!filtro.GetPER_VAC().isEmpty())
            return r.GetPER_VAC() == filtro.GetPER_VAC();
        // With neither day nor period in the filter, the first row of the vaccine is taken; after
        // a load in date order that is the earliest one.
        return true;
    });
}

// ---------------------------------------------------------------- TR_Vis_Lav_Prec

const TabellaColonne<TR_Vis_Lav_Prec> &TR_Vis_Lav_Prec::Colonne()
{
    using T = TabellaColonne<TR_Vis_Lav_Prec>;
    using L = TR_Vis_Lav_Prec;
    // DAT_INI, DAT_FIN and PERIODO have no Confronto message because they tell one job from
    // another: a difference there means another row, not a changed one. AZIENDA and MAN_DES are
    // keys too, yet carry a message, so an import can report them as changed. COD_MAN has neither
    // XML child nor message, since the code stays in its own archive.
    static const T colonne = {
        T::Intero("COD_VIS", &L::m_COD_VIS).Chiave(),
        T::Data("DAT_INI", &L::m_DAT_INI).Chiave().Xml("DatIni"),
        T::Data("DAT_FIN", &L::m_DAT_FIN).Chiave().Xml("DatFin"),
        T::Testo("PERIODO", &L::m_PERIODO, LunghezzaPERIODO).Chiave().Xml("Periodo"),
        T::Testo("AZIENDA", &L::m_AZIENDA, LunghezzaAZIENDA)
            .Chiave()
            .Xml("AziendaLP")
            .Confronto("Visita - lav. prec. - Azienda lav. prec. modificata", true),
        T::Intero("COD_MAN", &L::m_COD_MAN),
        T::Testo("MAN_DES", &L::m_MAN_DES, LunghezzaMAN_DES)
            .Chiave()
            .Xml("DescrizioneMansione")
            .Confronto("Visita - lav. prec. - mansione modificata", true),
        T::Testo("RISCHI", &L::m_RISCHI, LunghezzaRISCHI)
            .Xml("Rischi")
            .Confronto("Visita - lav. prec. - rischi modificata", true),
        T::Testo("REPARTO", &L::m_REPARTO, LunghezzaREPARTO)
            .Xml("Reparto")
            .Confronto("Visita - lav. prec. - Reparto modificata", true),
        T::Testo("CONTRATTO", &L::m_CONTRATTO, LunghezzaCONTRATTO)
            .Xml("Contratto")
            .Confronto("Visita - lav. prec. - Contratto modificata", true),
        T::Memo("DESCRIZ", &L::m_DESCRIZ)
            .Xml("DescrizioneCompleta")
            .Confronto("Visita - lav. prec. - Descrizione Completa modificata"),
        T::Intero("COD_AZI", &L::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Lav_Prec::TR_Vis_Lav_Prec(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(kVisLavPrec);
    DichiaraChiavi();
}

bool TRL_Vis_Lav_Prec::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisLavPrec, filtro, esattamenteUno);
}

bool TRL_Vis_Lav_Prec::CaricaPerChiave(const TFiltroVisitaLavoroPrecedente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisLavPrec, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Lav_Prec::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisLavPrec, filtro);
}

TR_Vis_Lav_Prec *TRL_Vis_Lav_Prec::Trova(const TFiltroVisitaLavoroPrecedente &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Lav_Prec &r) {
        // This is stricter than the key: RISCHI, REPARTO, CONTRATTO and DESCRIZ are not keys but
        // must be equal too. A row with the same employer, role and dates but REPARTO "A" is not
        // found by a filter with "B", nor by one that leaves REPARTO empty.
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && StessaData(r.GetDAT_INI(), filtro.GetDAT_INI()) && StessaData(r.GetDAT_FIN(), filtro.GetDAT_FIN())
            && r.GetPERIODO() == filtro.GetPERIODO() && r.GetAZIENDA() == filtro.GetAZIENDA()
            && r.GetMAN_DES() == filtro.GetMAN_DES() && r.GetRISCHI() == filtro.GetRISCHI()
            && r.GetREPARTO() == filtro.GetREPARTO() && r.GetCONTRATTO() == filtro.GetCONTRATTO()
            && r.GetDESCRIZ() == filtro.GetDESCRIZ();
    });
}

// ---------------------------------------------------------------- TR_Vis_Mal_Pro

const TabellaColonne<TR_Vis_Mal_Pro> &TR_Vis_Mal_Pro::Colonne()
{
    using T = TabellaColonne<TR_Vis_Mal_Pro>;
    using M = TR_Vis_Mal_Pro;
    // DES_MAL, DAT_MAL and IDENT are keys and also carry a Confronto message; as the import
    // comparison makes no identity test, it can change key values of a stored row. RIC_INA goes
    // through a pair of converters because the record holds 0, 1 or 2 while the column holds
    // another form; the two must stay inverse to each other, or a value would change between save
    // and load.
    static const T colonne = {
        T::Intero("COD_VIS", &M::m_COD_VIS).Chiave(),
        T::Testo("DES_MAL", &M::m_DES_MAL, LunghezzaDES_MAL)
            .Chiave()
            .Xml("DesMal")
            .Confronto("Visita - Descrizione malattia modificata"),
        T::Data("DAT_MAL", &M::m_DAT_MAL).Chiave().Xml("DatMal").Confronto("Visita - Data malattia modificata"),
        T::Intero("COD_AZI", &M::m_COD_AZI).Chiave(),
        T::Testo("IDENT", &M::m_IDENT, LunghezzaIDENT)
            .Chiave()
            .Xml("Identificativo")
            .Confronto("Visita - Identificativo modificata"),
        T::Codice("RIC_INA", &M::m_RIC_INA, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("RicIna")
            .Confronto("Visita - Ric. Ina. modificata"),
        T::Intero("PUN_INV", &M::m_PUN_INV).Xml("PunInv").Confronto("Visita - Punti invalidità modificata"),
    };
    return colonne;
}

TR_Vis_Mal_Pro::TR_Vis_Mal_Pro(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(kVisMalPro);
    DichiaraChiavi();
}

bool TRL_Vis_Mal_Pro::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    // Without a list of sites the plain visit load is enough and the subquery over visits,
    // employees and departments is avoided.
    if (filtro.GetListaCOD_STA().isEmpty())
        return CaricaPerVisitaECondizione(kVisMalPro, filtro, esattamenteUno);
    // The site is not a column of this table, so it is reached from the visit to its employee and
    // from there to the department. EXISTS only tests for a match, so a disease row comes back
    // once however many rows the subquery finds. A visit whose employee has no matching department
    // is left out.
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    if (!filtro.GetListaCOD_STA().isEmpty()) {
        // The sites of the employees' current departments.
        ComandoSql t(
            u"EXISTS (SELECT * FROM VISITE MV, DIPENDENTI MD, REPARTI MR WHERE MV.COD_VIS = VIS_MAL_PRO.COD_VIS"
            " AND MV.COD_AZI = VIS_MAL_PRO.COD_AZI AND MD.COD_DIP = MV.COD_DIP AND MD.COD_AZI = MV.COD_AZI"
            " AND MD.COD_REP = MR.COD_REP AND "_qs);
        // The list of sites is built in an empty command of its own because the text before it
        // already ends with AND; it is then appended as the last term of the subquery.
        ComandoSql siti;
        termini::AggiungiLista(siti, u"MR.COD_STA"_qs, filtro.GetListaCOD_STA());
        // Closes the parenthesis opened after EXISTS, then joins the whole test to the visit's
        // terms. For sites 4 and 9 the rows kept satisfy the visit and company terms and have a
        // department whose COD_STA is 4 or 9.
        AccodaAnd(condizione, t.Accoda(siti).Testo(u")"_qs));
    }
    return CaricaCondizione(kVisMalPro, condizione, esattamenteUno);
}

bool TRL_Vis_Mal_Pro::CaricaPerChiave(const TFiltroVisitaMalattiaProfessionale &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisMalPro, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Mal_Pro::CancellaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisMalPro, filtro); }

TR_Vis_Mal_Pro *TRL_Vis_Mal_Pro::Trova(const TFiltroVisitaMalattiaProfessionale &filtro)
{
    return TrovaRiga(*this, [&](const TR_Vis_Mal_Pro &r) {
        // The same fields as the table's key, so two diseases recorded on one day under the same
        // description are still told apart by IDENT. RIC_INA and PUN_INV play no part, and a row
        // is found whatever they hold.
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetDES_MAL() == filtro.GetDES_MAL() && StessaData(r.GetDAT_MAL(), filtro.GetDAT_MAL())
            && r.GetIDENT() == filtro.GetIDENT();
    });
}

} // namespace vorkan::records
