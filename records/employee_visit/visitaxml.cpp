/*
 * Writes a visit as an "esame" XML element, its columns first and then, on request, its details. A
 * medical visit carries its one-row members and child lists, while another visit carries at most
 * the first exam module its type provides for, with the 3B outcome handled apart. Rows come from a
 * shared reading of many visits when one is passed and holds them, otherwise from the visit's own
 * accessors. Failed reads travel through the visit's last error: the public ScriviXML clears it at
 * the start and checks it at the end, so the helpers in between must leave it set.
 */
#include "core/base/conversioni.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/elementivisitaxml.h"
#include "records/employee_visit/letturainsieme.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/employee_visit/visita_membri.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "core/base/interruttori.h"
#include "records/settings/personalizzazioni.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void TR_Visita::scriviColonne(pugi::xml_node e, bool conCodici, bool offline, CacheVoci *cache)
{
    // From the export's cache when one is given, else the entry read.
    const auto descrizione = [&](int tipo, int codice, auto voce) {
        // The accessor is wrapped in a lambda and not called here, so the entry need not be read
        // when the cache can already answer.
        return DescrizioneVoceXML(cache, tipo, codice, [&] { return (this->*voce)(); });
    };
    // Not the columns one by one: codes by their entries' descriptions, in the element's order.
    if (conCodici) {
        FiglioXML(e, "codiceAzienda", m_COD_AZI);
        FiglioXML(e, "codiceDipendente", m_COD_DIP);
    }
    FiglioXML(e, "codice", m_COD_VIS);
    FiglioDataXML(e, "dataVisita", m_DAT_VIS);
    FiglioXML(e, "tipoEsame", descrizione(TR_Esame::Tipo, m_COD_ESA, &TR_Visita::GetEsame));
    // The three job roles are looked up under one entry type, so the same code in two of them asks
    // for the same description.
    FiglioXML(e, "mansione", descrizione(TR_Mansione::Tipo, m_COD_MAN, &TR_Visita::GetMansione));
    FiglioXML(e, "mansioneS1", descrizione(TR_Mansione::Tipo, m_COD_MA1, &TR_Visita::GetMansioneS1));
    FiglioXML(e, "mansioneS2", descrizione(TR_Mansione::Tipo, m_COD_MA2, &TR_Visita::GetMansioneS2));
    FiglioXML(e, "periodicita", descrizione(TR_Scadenza::Tipo, m_COD_SCA, &TR_Visita::GetScadenza));
    FiglioXML(e, "risultato", descrizione(TR_Risultati::Tipo, m_COD_RIS, &TR_Visita::GetRisultato));
    FiglioXML(e, "esitoSpirometria", m_COD_ESI);
    FiglioXML(e, "valoreRisultato", m_VAL_RIS);
    FiglioXML(e, "noteVisita", m_NOTE);
    FiglioXML(e, "idoneita", descrizione(TR_Idoneita::Tipo, m_IDONEIT, &TR_Visita::GetIdoneita));
    FiglioXML(e, "noteIdoneita1", m_NOT_IDO);
    FiglioXML(e, "noteIdoneita2", m_NOT_IDO_2);
    FiglioXML(e, "noteIdoneitaNew", m_NOT_IDO_NEW);
    FiglioXML(e, "peso", m_PESO);
    FiglioXML(e, "frequenza", m_FREQUENZA);
    FiglioXML(e, "pressioneMinima", m_PRESS_MIN);
    FiglioXML(e, "pressioneMassima", m_PRESS_MAX);
    FiglioXML(e, "patologieAttuali", m_PAT_ATT);
    FiglioXML(e, "tipoVisitaMedica", m_TIP_VIS);
    FiglioXML(e, "tipoPeriodicaVisitaMedica", m_TIP_PER);
    FiglioXML(e, "motivoVisitaMedicaPeriodica", m_MOT_PER);
    FiglioXML(e, "valutazioniConclusive", m_VAL_CON);
    FiglioDataXML(e, "dataTrasmissioneIdoneitaDL", m_DAT_TID);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDL", m_TIP_TID);
    FiglioXML(e, "anamnesiIntercorrente", m_ANA_INT);
    FiglioFlagXML(e, "contemporaneaEsposizione", m_CON_ESP);
    FiglioXML(e, "noteContemporaneaEsposizione", m_NOT_COE);
    FiglioXML(e, "giorniIdoneitaTemporanea", m_GG_IDO);
    FiglioFlagXML(e, "esposizioniPrecedenti", m_ESP_PRE);
    FiglioXML(e, "idoneitaLavoroNotturno", ConvertiIdoLvnInCodice(m_IDO_LVN));
    FiglioFlagXML(e, "fatturabile", m_FATTURA);
    FiglioDataXML(e, "dataEspressioneIdoneita", m_DAT_ESP_IDO);
    FiglioDataXML(e, "dataTramissioneIdoneitaDipendente", m_DAT_TI_DIP);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDipendente", m_TIP_TI_DIP);
    FiglioXML(e, "oraVisita", m_ORA_VIS);
    FiglioDataXML(e, "dataScadenza", m_DAT_SCAD);
    FiglioFlagXML(e, "noScadenziario", m_NO_SCAD);
    FiglioFlagXML(e, "IsAlterato", m_IS_ALTE);
    FiglioFlagXML(e, "NoAllegato3B", m_NO_AL3B);
    FiglioXML(e, "numeroFattura", m_NUM_FAT);
    FiglioXML(e, "annoFattura", m_ANN_FAT);
    FiglioXML(e, "firmaDottore", GetFIRMA());
    FiglioDataXML(e, "dataScadenzaForzata", m_DAT_SCA_FORCED);
    FiglioXML(e, "apertaChiusa", ConvertiStatoVisitaInCodice(m_APE_CHI));
    FiglioXML(e, "motivoApertaChiusa", m_DES_MAC);
    FiglioDataXML(e, "dataEsportazione", m_DAT_EXP);
    // These two elements are added for an offline installation only, so a reader of the XML cannot
    // count on them.
    if (offline) {
        FiglioDataXML(e, "lastModifiedOffLine", m_LAST_MODIFIED);
        FiglioXML(e, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
    }
}

namespace {

// Rows whose writer reports a code table it cannot read.
template<class L> void ScriviRigheConVociXML(pugi::xml_node esame, const char *nome, L &lista, CacheVoci *cache,
                                             TMyRecord &visita)
{
    // A row that fails does not stop the others. Its reason is copied to the visit, where a later
    // failure replaces it, so the last one is what the export reports. The failed row's element
    // has been appended by then and stays in the tree.
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *riga = lista.Elemento(i);
        if (!riga->ScriviXML(esame.append_child(nome), cache))
            visita.SetUltimoErrore(riga->GetUltimoErrore());
    }
}

} // namespace

// Appends the module's element and tells whether it did. False covers a kind without operations or
// without an XML writer, which leaves no error, and a failed read, which does. Both callers drop
// the result, since the error alone decides whether the export fails.
bool TR_Visita::scriviModuloXML(pugi::xml_node esame, ModuloEsame modulo, const char *nome)
{
    // A kind not registered has no record of this visit, so nothing to carry.
    const OperazioniModuloEsame *op = OperazioniModulo(modulo);
    if (!op || !op->scriviXML)
        return false;
    std::unique_ptr<TMyRecord> record;
    // Passes true for `previsto` because the callers have already asked PrevedeModulo. A visit
    // without a row for the module is no failure: its element is then written from the empty
    // record.
    if (!membri::Modulo(*this, true, *op, record))
        return false; // the reason is the visit's last error
    op->scriviXML(*record, esame.append_child(nome));
    return true;
}

// Fills the visit's own list from the shared reading when that has the rows, so `lista` and
// `accessore` must refer to the same member. `tabella` is a LetturaInsieme::Tabella passed as an
// int.
template<class L>
L &TR_Visita::listaPerXML(std::unique_ptr<L> &lista, LetturaInsieme *insieme, int tabella,
                          L *(TR_Visita::*accessore)())
{
    if (insieme) {
        if (!lista)
            lista = std::make_unique<L>(GetDatabase());
        // When the shared reading cannot deliver this table, the accessor below loads the list
        // with a query of its own.
        if (insieme->Consegna(LetturaInsieme::Tabella(tabella), *lista, m_COD_VIS, m_COD_AZI))
            return *lista;
    }
    return *(this->*accessore)();
}

// R must be the class of the rows kept under `tabella`, because the cast below is not checked at
// run time.
template<class R> R *TR_Visita::membroPerXML(LetturaInsieme *insieme, int tabella, R *(TR_Visita::*accessore)())
{
    if (insieme) {
        // No value means the shared reading cannot answer, which differs from an empty set of
        // rows. No rows give an empty record in the visit's state, one row gives a copy of it, and
        // with two the accessor is called.
        std::optional<LetturaInsieme::Righe> righe = insieme->Prendi(LetturaInsieme::Tabella(tabella), m_COD_VIS, m_COD_AZI);
        // Several rows are a failure, which the accessor tells.
        if (righe && righe->size() <= 1)
            return consegna(
                membri::CopiaMembro<R>(*this, righe->empty() ? nullptr : static_cast<const R *>(righe->front().get())));
    }
    return (this->*accessore)();
}

// Appends the details in a fixed order, which is the order of the elements in the XML. Most calls
// return nothing to check, as a list or member that cannot be read leaves its reason on the visit.
void TR_Visita::scriviDettagli(pugi::xml_node esame, CacheVoci *cache, bool vernaqua, LetturaInsieme *insieme)
{
    using T = LetturaInsieme::Tabella;
    if (IsVisitaMedica()) {
        membroPerXML(insieme, int(T::AnamPat), &TR_Visita::GetAnamPat)->ScriviXML(esame.append_child("anamnesiPatologica"));
        membroPerXML(insieme, int(T::AnamFam), &TR_Visita::GetAnamFam)->ScriviXML(esame.append_child("anamnesiFamiliare"));
        membroPerXML(insieme, int(T::Invalidita), &TR_Visita::GetInvalidita)->ScriviXML(esame.append_child("invalidita"));
        membroPerXML(insieme, int(T::Normopatologia), &TR_Visita::GetNormopatologia)
            ->ScriviXML(esame.append_child("normopatologie"));
        TR_Vis_Anam_Per *anamnesi = membroPerXML(insieme, int(T::AnamPer), &TR_Visita::GetAnamPer);
        // This writer also uses the cache of code tables and can fail by itself, so its reason has
        // to be carried over to the visit by hand.
        if (!anamnesi->ScriviXML(esame.append_child("anamnesiPersonale"), cache))
            SetUltimoErrore(anamnesi->GetUltimoErrore());
        ScriviRigheConVociXML(esame, "allergia", listaPerXML(m_allergie, insieme, int(T::Allergie), &TR_Visita::GetAllergie),
                              cache, *this);
        ScriviRigheXML(esame, "infortunio", listaPerXML(m_infortuni, insieme, int(T::Infortuni), &TR_Visita::GetInfortuni));
        ScriviRigheXML(esame, "anamnesiLavorativa",
                       listaPerXML(m_lavoriPrecedenti, insieme, int(T::LavoriPrecedenti), &TR_Visita::GetLavoriPrecedenti));
        ScriviRigheXML(esame, "malattieProfessionali",
                       listaPerXML(m_malattieProfessionali, insieme, int(T::MalattieProfessionali),
                                   &TR_Visita::GetMalattieProfessionali));
        ScriviRigheConVociXML(esame, "programmaSorveglianzaSanitaria",
                              listaPerXML(m_prgSrvSan, insieme, int(T::Programma), &TR_Visita::GetPrgSrvSan), cache,
                              *this);
        ScriviRigheConVociXML(esame, "protezione",
                              listaPerXML(m_protezioni, insieme, int(T::Protezioni), &TR_Visita::GetProtezioni), cache,
                              *this);
        ScriviRigheConVociXML(esame, "rischio", listaPerXML(m_rischi, insieme, int(T::Rischi), &TR_Visita::GetRischi),
                              cache, *this);
        // Kept in a variable because its rows need their due-date rules set before they are
        // written.
        TRL_Vis_Vaccinazione &vaccinazioni =
            listaPerXML(m_vaccinazioni, insieme, int(T::Vaccinazioni), &TR_Visita::GetVaccinazioni);
        if (insieme)
            // The rows of one reading share its rules, as those of one load share theirs.
            for (int i = 0; i < vaccinazioni.Conta(); ++i)
                vaccinazioni.Elemento(i)->UsaRegoleScadenza(insieme->RegoleVaccinazioni());
        ScriviRigheConVociXML(esame, "vaccinazione", vaccinazioni, cache, *this);
        ScriviRigheConVociXML(esame, "cancerogeni",
                              listaPerXML(m_cancerogeni, insieme, int(T::Cancerogeni), &TR_Visita::GetCancerogeni), cache,
                              *this);
        ScriviRigheXML(esame, "sostanzeStupefacenti",
                       listaPerXML(m_sostanzeStupefacenti, insieme, int(T::SostanzeStupefacenti),
                                   &TR_Visita::GetSostanzeStupefacenti));
        ScriviRigheXML(esame, "diagnosiPrincipali",
                       listaPerXML(m_diagnosiPrincipali, insieme, int(T::DiagnosiPrincipali),
                                   &TR_Visita::GetDiagnosiPrincipali));
        // Goes through the accessor even when a shared reading is given, so these exams are loaded
        // visit by visit.
        ScriviRigheXML(esame, "esamiSangueUtine", *GetEsamiUrineSangue());
        scriviAccertamentiIntegrativi(esame, insieme);
    } else if (!vernaqua) {
        // The first module the exam type provides for wins and ends the loop, so the order of
        // ElementiVisitaXML decides when several would fit.
        for (const ElementoVisitaXML &m : ElementiVisitaXML())
            if (m.gruppo == ElementoVisitaXML::Modulo && PrevedeModulo(m.modulo)) {
                (void)scriviModuloXML(esame, m.modulo, m.elemento);
                break;
            }
    }
    // Stands outside the branches above, so a medical visit can carry this outcome too. Only the
    // `vernaqua` case leaves it out.
    if (!vernaqua && PrevedeModulo(ModuloEsame::EsitiAll3b))
        (void)scriviModuloXML(esame, ModuloEsame::EsitiAll3b, "esitoAllegato3b");
}

void TR_Visita::scriviAccertamentiIntegrativi(pugi::xml_node esame, LetturaInsieme *insieme)
{
    // Keeps two cases apart: no value means the shared reading did not answer and the query must
    // run, while an empty vector means the visit has none and no query is needed.
    std::optional<std::vector<int>> codici;
    if (insieme)
        codici = insieme->Accertamenti(m_COD_VIS, m_COD_AZI);
    if (!codici) {
        // The link table has no record: one query, its rows in the database's order.
        ComandoSql select(u"SELECT COD_ACC_INT FROM VIS_ACC_INT WHERE COD_VIS = "_qs);
        select.Parametro(Valore(m_COD_VIS)).Testo(u" AND COD_AZI = "_qs).Parametro(Valore(m_COD_AZI));
        const fb::ResultSet righe = GetDatabase()->Seleziona(select);
        codici.emplace();
        for (int i = 0; i < righe.ContaRighe(); ++i)
            codici->push_back(righe.valore(i, 0).toInt());
    }
    // Without codes the parent element is left out entirely, not written empty.
    if (codici->empty())
        return;
    pugi::xml_node accertamenti = esame.append_child("accertamentiIntegrativi");
    for (int codice : *codici)
        FiglioXML(accertamenti, "codAccInt", codice);
}

// Without a shared reading each list and member is loaded through the visit's accessors.
void TR_Visita::ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli, QStringList *log,
                          CacheVoci *cache)
{
    ScriviXML(padre, errori, conCodici, conDettagli, log, cache, nullptr);
}

// Adds one line to the log for each visit and, on failure, one message to `errori`. Standard
// exceptions from the reading and writing are caught here, so a caller going through many visits
// can carry on with the next one.
void TR_Visita::ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli, QStringList *log,
                          CacheVoci *cache, LetturaInsieme *insieme)
{
    const bool vernaqua = IsClienteVernaqua(false);
    QString descrizione;
    const QString data = DataXML(m_DAT_VIS);
    // The lists of details leave their reason as last error when they cannot be read.
    SetUltimoErrore({});
    QString errore;
    // False while the exam type is being found, true once m_esame is filled and for as long as the
    // element is written. It is lowered again after the catch, so that a failure half way clears
    // it as well.
    m_esameFisso = false;
    try {
        if (insieme) {
            // VoceEsame fills an existing object, so one is made first. If the shared reading has
            // no entry for this code, GetEsame takes over.
            if (!m_esame)
                m_esame = std::make_unique<TR_Esame>(GetStato(), DatabaseDi(*this));
            if (!insieme->VoceEsame(m_COD_ESA, *m_esame))
                (void)GetEsame();
        } else {
            (void)GetEsame();
        }
        // Reads the member directly, so each path above must have left m_esame set.
        descrizione = m_esame->GetDESCRIZ();
        m_esameFisso = true;
        // Appended before the details are read and not removed after a failure, so the caller must
        // look at `errori` to know whether the element is complete.
        pugi::xml_node esame = padre.append_child("esame");
        // The shared reading carries the offline answer with it, so the installation is asked
        // about only when a visit is exported without one.
        scriviColonne(esame, conCodici, insieme ? insieme->Offline() : IsInstallazioneOffline(GetDatabase()), cache);
        if (conDettagli)
            scriviDettagli(esame, cache, vernaqua, insieme);
        // Details that could not be read fail the export: they are not "none".
        errore = GetUltimoErrore();
    } catch (const std::exception &e) {
        // The exception's message takes the place of any reason a detail had left before it.
        errore = MessaggioEccezione(e);
    }
    m_esameFisso = false;
    // An empty reason is the only sign of success, whether the trouble came from a last error or
    // from an exception.
    if (errore.isEmpty()) {
        AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => OK"_qs);
        return;
    }
    qCWarning(registroDipendentiVisite).noquote() << "visit" << m_COD_VIS << "not exported:" << errore;
    errori.append(u"Visita codice \""_qs + QString::number(m_COD_VIS) + u"\" occorso il seguente errore: "_qs + errore);
    AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => ERRORI : "_qs + errore);
}

} // namespace vorkan::records
