/*
 * Keeps one visit row, the table that ties its fields to the columns of VISITE, and the loading of
 * visit lists. Getters for the exam, jobs, deadline, result and fitness load the record behind a
 * code into a slot the visit owns, so their pointers must not outlive it. The signer comes from
 * one private method, shared by the public getter, the doctor lookup and the FIRMA column, which
 * falls back on the company's doctor. Journal and slave notes likewise share one text. List
 * loading builds the select and joins the employees only when the order is by name.
 */
#include "records/employee_visit/visita.h"

#include "core/base/costanti.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/colonnexml.h"

#include "core/base/conversioni.h"
#include "core/db/nomi.h"
#include "records/company/azienda.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabellaVisite = u"VISITE"_qs;

} // namespace

// The table is shared by all visits and holds member pointers, not values, so it has no state of a
// single visit. Reading FIRMA through it calls firma(), which can query the company's doctor:
// walking the columns of an unsigned visit is not just a memory read.
const TabellaColonne<TR_Visita> &TR_Visita::Colonne()
{
    using T = TabellaColonne<TR_Visita>;
    using V = TR_Visita;
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid. A new field needs its entry here to be known to the code that works
    // from the columns. The text in Confronto is the log message of that column's comparison, and
    // the columns without one, such as DAT_VIS or COD_DIP, carry no message.
    static const T colonne = {
        T::Intero("COD_VIS", &V::m_COD_VIS).Numerata(),
        T::Intero("COD_ESA", &V::m_COD_ESA),
        T::Intero("COD_MAN", &V::m_COD_MAN).Confronto("Visita - Mansione modificata"),
        T::Intero("COD_MA1", &V::m_COD_MA1).Confronto("Visita - Mansione S.1 modificata"),
        T::Intero("COD_MA2", &V::m_COD_MA2).Confronto("Visita - Mansione S.2 modificata"),
        T::Data("DAT_VIS", &V::m_DAT_VIS),
        T::Intero("COD_DIP", &V::m_COD_DIP),
        T::Intero("COD_SCA", &V::m_COD_SCA).Confronto("Visita - Scadenza modificata"),
        T::Intero("COD_RIS", &V::m_COD_RIS).Confronto("Visita - Risultato modificato"),
        T::Intero("COD_ESI", &V::m_COD_ESI).Confronto("Visita - Esito modificato"),
        T::Testo("VAL_RIS", &V::m_VAL_RIS, 255).Confronto("Visita - Valore Risultato modificato"),
        T::Memo("NOTE", &V::m_NOTE).Confronto("Visita - Note modificate"),
        T::Intero("IDONEIT", &V::m_IDONEIT).Confronto("Visita - Idoneita modificata"),
        T::Testo("NOT_IDO", &V::m_NOT_IDO, 255).SoloLettura().Confronto("Visita - Note Idoneità modificate", true),
        T::Testo("NOT_IDO_2", &V::m_NOT_IDO_2, 255)
            .SoloLettura()
            .Confronto("Visita - Note Idoneità 2 modificate", true),
        T::Memo("NOT_IDO_NEW", &V::m_NOT_IDO_NEW).Confronto("Visita - Note Idoneità New modificate"),
        T::Intero("PESO", &V::m_PESO).Confronto("Visita - Peso modificato"),
        T::Intero("FREQUENZA", &V::m_FREQUENZA).Confronto("Visita - Frequenza modificato"),
        T::Intero("PRESS_MIN", &V::m_PRESS_MIN).Confronto("Visita - Pressione Minima modificata"),
        T::Intero("PRESS_MAX", &V::m_PRESS_MAX).Confronto("Visita - Pressione Massima modificata"),
        T::Memo("PAT_ATT", &V::m_PAT_ATT).Confronto("Visita - Patologie attuali modificathe"),
        T::Intero("TIP_VIS", &V::m_TIP_VIS).Confronto("Visita - Tipo Visita modificata"),
        T::Intero("TIP_PER", &V::m_TIP_PER).Confronto("Visita - Tipologia visita periodica modificata"),
        T::Testo("MOT_PER", &V::m_MOT_PER, 100).Confronto("Visita - Motivo tipologia visita periodica modificata"),
        T::Memo("VAL_CON", &V::m_VAL_CON).Confronto("Visita - Valutazioni conclusive modificate"),
        T::Data("DAT_TID", &V::m_DAT_TID).Confronto("Visita - Data trasmissione idoneità modificata"),
        T::Testo("TIP_TID", &V::m_TIP_TID, 25).Confronto("Visita - Tipologia trasmissione idoneità modificata"),
        T::Memo("ANA_INT", &V::m_ANA_INT).Confronto("Visita - Anamnesi intercorrente modificata"),
        T::Flag("CON_ESP", &V::m_CON_ESP).Confronto("Visita - Contemporanea esposizione modificata"),
        T::Memo("NOT_COE", &V::m_NOT_COE).Confronto("Visita - Note contemporanea esposizione modificate"),
        T::Intero("GG_IDO", &V::m_GG_IDO).Confronto("Visita - Nr. giorni idoneità modificati"),
        T::Flag("ESP_PRE", &V::m_ESP_PRE).Confronto("Visita - Esposizioni precedenti modificate"),
        // The night-work fitness goes and comes back 0 unless stated (1 or 2).
        T::Intero("IDO_LVN", &V::m_IDO_LVN)
            .Conversione([](const V &v) { return Valore(ConvertiIdoLvnInCodice(v.m_IDO_LVN)); },
                         [](V &v, const Valore &x) { v.m_IDO_LVN = ConvertiCodiceInIdoLvn(x.toInt()); })
            .Confronto("Visita - Ioneità lavoro notturno modificato"),
        T::Flag("FATTURA", &V::m_FATTURA).Confronto("Visita - Fatturabile modificata"),
        T::Data("DAT_ESP_IDO", &V::m_DAT_ESP_IDO).Confronto("Visita - Data espressione idoneità modificata"),
        T::Data("DAT_TI_DIP", &V::m_DAT_TI_DIP)
            .Confronto("Visita - Data trasmissione idoneità al dipendente modificata"),
        T::Testo("TIP_TI_DIP", &V::m_TIP_TI_DIP, 25)
            .Confronto("Visita - Tipologia trasmissione idoneità al dipendente modificata"),
        T::Testo("ORA_VIS", &V::m_ORA_VIS, 8).Confronto("Visita - Ora visita modificata"),
        T::Data("DAT_SCAD", &V::m_DAT_SCAD).Confronto("Visita - Data scadenza modificata"),
        T::Flag("NO_SCAD", &V::m_NO_SCAD).Confronto("Visita - No scadenziario modificata"),
        T::Flag("IS_ALTE", &V::m_IS_ALTE).Confronto("Visita - Is Alterato modificata"),
        T::Flag("NO_AL3B", &V::m_NO_AL3B).Confronto("Visita - No Allegato3B modificata"),
        T::Testo("NUM_FAT", &V::m_NUM_FAT, 10).Confronto("Visita - Numero fattura modificata"),
        T::Intero("ANN_FAT", &V::m_ANN_FAT).Confronto("Visita - Anno fattura modificata"),
        // The signer as GetFIRMA gives it: the company's signing doctor when none is set.
        T::Testo("FIRMA", &V::m_FIRMA, 70)
            .Conversione([](const V &v) { return Valore(v.firma()); },
                         [](V &v, const Valore &x) { v.m_FIRMA = x.toString(); })
            .Confronto("Visita - Firma dottore modificata", false, true),
        T::Data("DAT_SCA_FORCED", &V::m_DAT_SCA_FORCED).Confronto("Visita - Data scadenza forzata modificata"),
        T::Codice("APE_CHI", &V::m_APE_CHI, ConvertiStatoVisitaInCodice, ConvertiCodiceInStatoVisita)
            .Confronto("Visita - stato visita aperta chiusa forzata modificata"),
        T::Testo("DES_MAC", &V::m_DES_MAC, 100).Confronto("Visita - motivo aperta chiusa forzata modificata"),
        T::Data("DAT_EXP", &V::m_DAT_EXP).Confronto("Visita - Data esportazione modificata"),
        T::Intero("COD_AZI", &V::m_COD_AZI).Chiave(),
        T::Data("LAST_MODIFIED", &V::m_LAST_MODIFIED).SoloLettura(),
        T::Testo("LAST_MODIFIED_HOUR", &V::m_LAST_MODIFIED_HOUR, 12).SoloLettura(),
    };
    return colonne;
}

// A fresh visit starts billable and with state 2. That 2 is the value held in memory; the APE_CHI
// column passes it through ConvertiStatoVisitaInCodice on the way out and through the reverse
// function on the way in.
TR_Visita::TR_Visita(TStatoRecord stato, Database *db)
    : TR_RecordNumerato(stato, db)
    , m_FATTURA(true)
    , m_APE_CHI(2)
{
    SetTabella(kTabellaVisite);
    SetGeneratore(u"GEN_VISITA"_qs);
    DichiaraChiavi();
}

TR_Visita::~TR_Visita() = default;

QString TR_Visita::GetFIRMA() { return firma(); }

// The caller owns the returned doctor, a new object at each call. Null stands for three cases: no
// signer at all, no doctor loaded under that name, or a failed read; only the last leaves a
// warning in the log.
std::unique_ptr<TR_Dottore> TR_Visita::GetDottore()
{
    // The doctor is searched by name, not by code, so the spaces around the signer are cut first.
    // GetFIRMA returns the same name uncut.
    const QString nome = firma().trimmed();
    if (nome.isEmpty())
        return nullptr;
    auto dottore = std::make_unique<TR_Dottore>(GetStato(), GetDatabase());
    TFiltroDottori filtro;
    filtro.SetNOM_DOT(nome);
    if (!dottore->Carica(filtro)) {
        if (!dottore->GetUltimoErrore().isEmpty())
            qCWarning(registroDipendentiVisite).noquote()
                << "doctor of visit" << m_COD_VIS << "not read:" << dottore->GetUltimoErrore();
        return nullptr;
    }
    return dottore;
}

QString TR_Visita::GetDescrizioneMansioni()
{
    // The main job is asked for even when its code is 0, while the two others are skipped at 0.
    // With jobs "Saldatore" and "Autista" and no third the text is "Saldatore, Autista".
    QString testo = GetMansione()->GetDESCRIZ();
    if (m_COD_MA1 != 0)
        testo += u", "_qs + GetMansioneS1()->GetDESCRIZ();
    if (m_COD_MA2 != 0)
        testo += u", "_qs + GetMansioneS2()->GetDESCRIZ();
    return testo;
}

// Never returns null: without an employee, without a history row or after a failed read the caller
// gets a blank record, so it must look at the content to know whether something was found.
std::unique_ptr<TR_Dip_Storico> TR_Visita::GetStoricoDipendente(const QDate &data)
{
    // The blank record takes the visit's own state; a found row below goes into a new record
    // instead.
    auto storico = std::make_unique<TR_Dip_Storico>(GetStato(), GetDatabase());
    TRL_Dip_Storico lista(GetDatabase());
    // The zero test comes first, so a visit without an employee runs no query.
    if (m_COD_DIP == 0 || !CaricaStoricoAllaDataInBlocco(lista, m_COD_DIP, m_COD_AZI, data)) {
        (void)LetturaFallita(lista, "employee history of the visit", *this);
        return storico;
    }
    // The copy is made into a record built in the insert state, not into the blank one that
    // carries the visit's state. The list is local and goes away on return, so its row must be
    // copied and not handed out.
    storico = std::make_unique<TR_Dip_Storico>(tstrInsert, GetDatabase());
    storico->CreaCopia(*lista.Elemento(0));
    return storico;
}

bool TR_Visita::IsFineRapporto() const
{
    // Compares the texts of the reasons and not their positions, so another entry with the same
    // words counts as the end of employment too. Only indice is checked against the size:
    // motivoFine must exist, which asks for at least five periodic reasons and four extraordinary
    // ones.
    const auto fine = [](const auto &motivi, int indice, int motivoFine) {
        // The sign is tested before the cast, since -1 as size_t would become a huge number; an
        // index out of range gives false.
        return indice >= 0 && size_t(indice) < motivi.size()
            && QStringView(motivi[size_t(indice)]) == QStringView(motivi[size_t(motivoFine)]);
    };
    // TIP_PER is read against a different list for each visit type: 4 ends the employment for type
    // 2 and 3 does for type 3. Other types answer false whatever TIP_PER holds.
    if (m_TIP_VIS == 2)
        return fine(MotiviVisitaPeriodica, m_TIP_PER, 4);
    if (m_TIP_VIS == 3)
        return fine(MotiviVisitaStraordinaria, m_TIP_PER, 3);
    return false;
}

// No key is checked here, so the caller must already have paired the two visits.
int TR_Visita::ConfrontaImportazione(const TR_Visita &importata, QStringList *log)
{
    return ConfrontaColonne(*this, importata, log);
}

QString TR_Visita::firma() const
{
    // A signer made only of spaces counts as none. Otherwise the stored text is returned as it is,
    // with its outer spaces.
    if (!m_FIRMA.trimmed().isEmpty())
        return m_FIRMA;
    QString nome, secondoNome, telefono;
    int sesso = 0;
    // Only the name is used; the other variables are there because the call fills them all. If it
    // leaves the name alone, the result is an empty string.
    CaricaDatiDottoreAzienda(m_COD_AZI, nome, secondoNome, telefono, sesso, DatabaseDi(*this));
    return nome;
}

TR_Esame *TR_Visita::GetEsame()
{
    // While the visit writes its XML the exam type is read once, not by every test.
    if (m_esameFisso && m_esame)
        return m_esame.get();
    // Outside the fixed mode the slot is passed with the current code. In the fixed mode the code
    // is not looked at, so COD_ESA must not change while it lasts.
    return CaricaVoce(m_esame, *this, m_COD_ESA);
}
// Each of the three jobs has its own slot, so their pointers can be held side by side.
TR_Mansione *TR_Visita::GetMansione() { return CaricaVoce(m_mansione, *this, m_COD_MAN); }
TR_Mansione *TR_Visita::GetMansioneS1() { return CaricaVoce(m_mansioneS1, *this, m_COD_MA1); }
TR_Mansione *TR_Visita::GetMansioneS2() { return CaricaVoce(m_mansioneS2, *this, m_COD_MA2); }
TR_Scadenza *TR_Visita::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }
TR_Risultati *TR_Visita::GetRisultato() { return CaricaVoce(m_risultato, *this, m_COD_RIS); }
TR_Idoneita *TR_Visita::GetIdoneita() { return CaricaVoce(m_idoneita, *this, m_IDONEIT); }

// The exam is recognised by its exact description, upper case included: "Visita medica" gives
// false, and renaming the exam type in its table changes this answer.
bool TR_Visita::IsVisitaMedica() { return GetEsame()->GetDESCRIZ() == u"VISITA MEDICA"_qs; }

bool TR_Visita::IsSpirometria() { return GetEsame()->GetDESCRIZ() == u"SPIROMETRIA"_qs; }

bool TR_Visita::EsamePrevede(FlagEsame flag) { return GetEsame()->GetFlag(flag); }

bool TR_Visita::ModificataDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, GetDatabase());
}

QString TR_Visita::testoGiornale()
{
    // A text already set wins over everything, and then neither the exam nor the employee is read.
    if (m_testoGiornale)
        return *m_testoGiornale;
    // The exam type read for this save already serves: the journal need not read it again.
    const QString esame
        = m_esame && m_esame->GetCODICE() == m_COD_ESA ? m_esame->GetDESCRIZ() : GetEsame()->GetDESCRIZ();
    // The exam's description comes first, then the employee's name and birth date, as in
    // "SPIROMETRIA - " followed by the employee.
    return esame + u" - "_qs + GetNomeDipendenteDataNascita(m_COD_DIP, GetDatabase());
}

bool TR_Visita::DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione)
{
    // The caller gets the insertion code whatever state the visit is in, and the method always
    // returns true.
    codiceInserimento = OperazioneGiornale::InserimentoVisita;
    descrizione = testoGiornale();
    return true;
}

std::optional<QString> TR_Visita::NotaOperazioneSlave() { return testoGiornale(); }

bool TRL_Visita::Carica(const TFiltroVisita &filtro, const QString &ordine, bool perNomeDipendente, bool esattamenteUno)
{
    // The old error is cleared first, so that one found after the call belongs to this load.
    SetUltimoErrore({});
    const ComandoSql condizione = CondizioneFiltro(filtro);
    // This path names VISITE alone. In the joined one COD_DIP and COD_AZI exist in both tables, so
    // a condition or an order that uses them must carry the table name.
    if (!perNomeDipendente)
        return CaricaRecord<TR_Visita>(GeneraSelect(kTabellaVisite, condizione, ordine), esattamenteUno);
    // The visit's employee is the row of its own company.
    const QString tabelle = kTabellaVisite
        + u" INNER JOIN DIPENDENTI ON (DIPENDENTI.COD_DIP = VISITE.COD_DIP"
          " AND DIPENDENTI.COD_AZI = VISITE.COD_AZI)"_qs;
    // The name leads and the requested order only breaks ties: "VISITE.DAT_VIS" becomes
    // "DIPENDENTI.NOM_DIP, VISITE.DAT_VIS".
    const QString ordinePerNome = ordine.isEmpty() ? u"DIPENDENTI.NOM_DIP"_qs : u"DIPENDENTI.NOM_DIP, "_qs + ordine;
    // From the employees only the name is selected, which keeps their COD_DIP and COD_AZI from
    // appearing twice in the result. The inner join also drops visits without an employee row in
    // the same company, so this list can be shorter than the plain one.
    return CaricaRecord<TR_Visita>(GeneraSelect(tabelle, condizione, ordinePerNome, u"VISITE.*, DIPENDENTI.NOM_DIP"_qs),
                                   esattamenteUno);
}

} // namespace vorkan::records
