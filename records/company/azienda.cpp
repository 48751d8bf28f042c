/*
 * Keeps a company record in step with its table and with what hangs from it: child lists, contact,
 * doctors, health body, protected portal password. Colonne() is the one description of the
 * columns; the getters load related records on request and keep them in members, so the pointers
 * they return belong to the company and must not be deleted by the caller. Saving passes through
 * RiempiValori, which settles the password before the base class reads the columns, and deleting
 * through Cancella, which removes children before the company. The list class loads companies, and
 * the free functions at the end answer single questions by code.
 */
#include "records/company/azienda.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/db/catalogo.h"
#include "core/files/cartelle.h"
#include "core/files/chiaveinuso.h"
#include "core/files/impostazioni.h"
#include "core/files/segreti.h"
#include "core/identity/impostazioni_installazione.h"
#include "records/company/campi.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/referenti.h"
#include "records/company/registro.h"
#include "records/company/riepilogoazienda.h"
#include "records/company/servizi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTime>

namespace vorkan::records {

using namespace core;

namespace {

// Sets the code and nothing else. Code 0 means no company and would not narrow a selection, so the
// functions here that look a company up by code test for 0 before they load.
TFiltroAzienda FiltroDellAzienda(int codiceAzienda)
{
    TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    return filtro;
}

// A child list's delete by company within the cascade: true when every row went (also
// when there was none); false at a failed load or delete, with its reason as the
// company's last error. The list's own result is that of its last delete only.
template<class L> bool EliminaNellaCascata(TR_Azienda &azienda, L &lista)
{
    // An empty error is the sign of success below, so a text left from earlier use would be read
    // as a failure of this delete.
    lista.SetUltimoErrore({});
    (void)lista.EliminaPerAzienda(FiltroDellAzienda(azienda.GetCOD_AZI()));
    if (lista.GetUltimoErrore().isEmpty())
        return true;
    // The reason is handed to the company because the lists passed in are locals of Cancella and
    // are gone when its caller asks what went wrong.
    azienda.SetUltimoErrore(lista.GetUltimoErrore());
    return false;
}

} // namespace

// One row for each column: name, member, and where they apply the exchange tag and the text shown
// when a merge finds a difference. XML names are case-sensitive and the spelling varies (ostrel,
// but Ostrel2), so a tag must not be tidied up. The portal columns, OFFLINE and the two stamp
// columns have neither tag nor comparison text. The table is built once, at the first call, and
// shared by all companies.
const TabellaColonne<TR_Azienda> &TR_Azienda::Colonne()
{
    using T = TabellaColonne<TR_Azienda>;
    using A = TR_Azienda;
    // In the order of the exchange's `azienda` element and of the import merge. The health
    // authority and addiction-service codes have no child: the merge takes them only from
    // a company that carries them.
    static const T colonne = {
        T::Intero("COD_AZI", &A::m_COD_AZI).Numerata().Xml("codice"),
        T::Testo("NOM_AZI", &A::m_NOM_AZI, 60).Xml("nome"),
        T::Testo("TEL_AZI", &A::m_TEL_AZI, 16).Xml("telefono").Confronto("Azienda - Numero telefono modificato"),
        T::Testo("FAX_AZI", &A::m_FAX_AZI, 16).Xml("fax").Confronto("Azienda - Fax modificato"),
        T::Data("DAT_INS", &A::m_DAT_INS).Xml("dataIns").Confronto("Azienda - Data inserimento modificata"),
        T::Data("DAT_ULT_SOP", &A::m_DAT_ULT_SOP)
            .Xml("dataUltSop")
            .Confronto("Azienda - Data ultimo sopralluogo modificata"),
        T::Data("DAT_ULT_VIS", &A::m_DAT_ULT_VIS)
            .Xml("dataUltVis")
            .Confronto("Azienda - Data ultima visita modificato"),
        T::Testo("EMAIL", &A::m_EMAIL, 100).Xml("email").Confronto("Azienda - Email modificata"),
        T::Testo("PAR_IVA", &A::m_PAR_IVA, 16).Xml("partitaIva").Confronto("Azienda - Partita IVA modificata"),
        T::Testo("ATT_ESE2", &A::m_ATT_ESE2, 255).Xml("attivita").Confronto("Azienda - Attività modificata"),
        T::Testo("COM_LEG", &A::m_COM_LEG, 60).Xml("sedeComune").Confronto("Azienda - Sede Comune modificato"),
        T::Testo("PRO_LEG", &A::m_PRO_LEG, 2).Xml("sedeProv").Confronto("Azienda - Sede Provincia modificata"),
        T::Testo("CAP_LEG", &A::m_CAP_LEG, 5).Xml("sedeCap").Confronto("Azienda - Sede CAP modificato"),
        T::Testo("IND_LEG", &A::m_IND_LEG, 40).Xml("sedeIndir").Confronto("Azienda - Sede indirizzo modificato"),
        T::Testo("NOM_RAP", &A::m_NOM_RAP, 30).Xml("respNome").Confronto("Azienda - Responsabile nome modificato"),
        T::Testo("LNA_RAP", &A::m_LNA_RAP, 60)
            .Xml("respComNas")
            .Confronto("Azienda - Responsabile comune di nascita modificato"),
        T::Data("DNA_RAP", &A::m_DNA_RAP)
            .Xml("respDatNas")
            .Confronto("Azienda - Responsabile data di nascita modificata"),
        T::Testo("LRE_RAP", &A::m_LRE_RAP, 100)
            .Xml("respIndRes")
            .Confronto("Azienda - Responsabile indirizzo modificato"),
        T::Testo("TEL_RAP", &A::m_TEL_RAP, 16).Xml("respTel").Confronto("Azienda - Responsabile telefono modificato"),
        T::Testo("CEL_RAP", &A::m_CEL_RAP, 16).Xml("respCel").Confronto("Azienda - Responsabile cellulare modificato"),
        T::Testo("EMAIL_RAP", &A::m_EMAIL_RAP, 50)
            .Xml("respEmail")
            .Confronto("Azienda - Responsabile email modificato"),
        T::Intero("LAV_MIN", &A::m_LAV_MIN).Xml("lavMin").Confronto("Azienda - Lavoro minorile modificato"),
        T::Testo("ORA_LAV", &A::m_ORA_LAV, 50).Xml("orarioLav").Confronto("Azienda - Orario di lavoro modificato"),
        T::Testo("MED_LAV", &A::m_MED_LAV, 70).Xml("ostrel").Confronto("Azienda - Medico del Lavoro modificato"),
        T::Testo("ALT_PAR", &A::m_ALT_PAR).Xml("cicloLav").Confronto("Azienda - Ciclo lavorazioni modificate", true),
        T::Testo("NOM_PRS", &A::m_NOM_PRS, 255).Xml("momiPS").Confronto("Azienda - Nomi PS modificato"),
        T::Data("DAT_PRS", &A::m_DAT_PRS).Xml("dataFormPS").Confronto("Azienda - Data formazione PS modificata"),
        T::Data("DAT_PRS_AGG", &A::m_DAT_PRS_AGG)
            .Xml("dataAggtoPS")
            .Confronto("Azienda - Data aggiornamento PS modificata"),
        T::Testo("NOM_ANT", &A::m_NOM_ANT, 255).Xml("nomiAC").Confronto("Azienda - Nomi AC modificato"),
        T::Data("DAT_ANT", &A::m_DAT_ANT).Xml("dataFormAC").Confronto("Azienda - Data formazione AC modificata"),
        T::Data("DAT_ANT_AGG", &A::m_DAT_ANT_AGG)
            .Xml("dataAggtoAC")
            .Confronto("Azienda - Data aggiornamento AC  modificato"),
        T::Testo("NOM_RIS", &A::m_NOM_RIS, 255).Xml("nomiRilRis").Confronto("Azienda - Nomi Ril Ris modificati"),
        T::Data("DAT_RIS", &A::m_DAT_RIS).Xml("dataRilRis").Confronto("Azienda - Data Ril Ris modificata"),
        T::Testo("NOM_RUM", &A::m_NOM_RUM, 255).Xml("nomiRilRum").Confronto("Azienda - Nomi Ril Rum modificati"),
        T::Data("DAT_RUM", &A::m_DAT_RUM).Xml("dataRilRum").Confronto("Azienda - Data Ril Rum modificata"),
        T::Testo("NOM_VIB", &A::m_NOM_VIB, 255).Xml("nomiRilVib").Confronto("Azienda - Nomi Ril Vib modificati"),
        T::Data("DAT_VIB", &A::m_DAT_VIB).Xml("dataRilVib").Confronto("Azienda - Data Ril Vib modificata"),
        T::Testo("NOM_RSP", &A::m_NOM_RSP, 255).Xml("nomiRSPP").Confronto("Azienda - Nomi RSPP modificati"),
        T::Data("DAT_RSP", &A::m_DAT_RSP).Xml("dataRSPP").Confronto("Azienda - Data RSPP modificata"),
        T::Testo("NOM_RSL", &A::m_NOM_RSL, 255).Xml("nomiRSL").Confronto("Azienda - Nomi RSL modificati"),
        T::Data("DAT_RSL", &A::m_DAT_RSL).Xml("dataRSL").Confronto("Azienda - Data RSL modificata"),
        T::Testo("AZI_NOT", &A::m_AZI_NOT).Xml("annotazioni").Confronto("Azienda - Annotazioni modificate", true),
        T::Testo("ATECO", &A::m_ATECO, 8).Xml("codAteco").Confronto("Azienda - Codice Ateco modificato"),
        T::Testo("DES_ATECO", &A::m_DES_ATECO, 255).Xml("desAteco").Confronto("Azienda - Descrizione Ateco modificata"),
        T::Testo("COD_FIS", &A::m_COD_FIS, 16).Xml("codFis").Confronto("Azienda - Codice fiscale modificato"),
        T::Intero("COD_ASL", &A::m_COD_ASL).Confronto("Azienda - ASL modificata"),
        T::Intero("COD_SERT", &A::m_COD_SERT).Confronto("Azienda - SERT modificato"),
        T::Flag("ATTIVA", &A::m_ATTIVA).Xml("attiva").Confronto("Azienda - Attiva modificato"),
        T::Codice("CON_CAR", &A::m_CON_CAR, ConvertiConservazioneCartelleInCodice,
                  ConvertiCodiceInConservazioneCartelle)
            .Xml("consCar")
            .Confronto("Azienda - Consegnate cartelle modificato"),
        T::Testo("COD_DES", &A::m_COD_DES, 7)
            .Xml("codiceDestinatario")
            .Confronto("Azienda - Codice Destinatario modificata"),
        T::Testo("PEC", &A::m_PEC, 50).Xml("pec").Confronto("Azienda - PEC modificata"),
        T::Data("PRS_VIS", &A::m_PRS_VIS)
            .Xml("dataProssimaVisita")
            .Confronto("Azienda - Data prossima visita 1 modificata"),
        T::Data("PRS_VIS_2", &A::m_PRS_VIS_2)
            .Xml("dataProssimaVisita2")
            .Confronto("Azienda - Data prossima visita 2 modificata"),
        T::Data("PRS_VIS_3", &A::m_PRS_VIS_3)
            .Xml("dataProssimaVisita3")
            .Confronto("Azienda - Data prossima visita 3 modificata"),
        T::Data("PRS_VIS_4", &A::m_PRS_VIS_4)
            .Xml("dataProssimaVisita4")
            .Confronto("Azienda - Data prossima visita 4 modificata"),
        T::Testo("BANCA_NOME", &A::m_BANCA_NOME, 100).Xml("bancaNome").Confronto("Azienda - Banca nome modificato"),
        T::Testo("BANCA_FIL", &A::m_BANCA_FIL, 100).Xml("bancaFiliale").Confronto("Azienda - Banca filiale modificato"),
        T::Testo("BANCA_IBAN", &A::m_BANCA_IBAN, 27).Xml("bancaIban").Confronto("Azienda - Banca IBAN modificato"),
        T::Codice("TP_MDL1", &A::m_TP_MDL1, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico)
            .Xml("tipoOstrel")
            .Confronto("Azienda - Tipo Medico del Lavoro 1 modificato"),
        T::Flag("FR_MDL1", &A::m_FR_MDL1)
            .Xml("firmaOstrel1")
            .Confronto("Azienda - Firma Medico del Lavoro 1 modificato"),
        T::Testo("MED_LA2", &A::m_MED_LA2, 70)
            .Xml("Ostrel2")
            .Confronto("Azienda - Nome Medico del Lavoro 2 modificato"),
        T::Codice("TP_MDL2", &A::m_TP_MDL2, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico)
            .Xml("TipoOstrel2")
            .Confronto("Azienda - Tipo Medico del Lavoro 2 modificato"),
        T::Flag("FR_MDL2", &A::m_FR_MDL2)
            .Xml("FirmaOstrel2")
            .Confronto("Azienda - Firma Medico del Lavoro 2 modificato"),
        T::Testo("MED_LA3", &A::m_MED_LA3, 70)
            .Xml("Ostrel3")
            .Confronto("Azienda - Nome Medico del Lavoro 3 modificato"),
        T::Codice("TP_MDL3", &A::m_TP_MDL3, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico)
            .Xml("TipoOstrel3")
            .Confronto("Azienda - Tipo Medico del Lavoro 3 modificato"),
        T::Flag("FR_MDL3", &A::m_FR_MDL3)
            .Xml("FirmaOstrel3")
            .Confronto("Azienda - Firma Medico del Lavoro 3 modificato"),
        T::Testo("MED_LA4", &A::m_MED_LA4, 70)
            .Xml("Ostrel4")
            .Confronto("Azienda - Nome Medico del Lavoro 4 modificato"),
        T::Codice("TP_MDL4", &A::m_TP_MDL4, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico)
            .Xml("TipoOstrel4")
            .Confronto("Azienda - Tipo Medico del Lavoro 4 modificato"),
        T::Flag("FR_MDL4", &A::m_FR_MDL4)
            .Xml("FirmaOstrel4")
            .Confronto("Azienda - Firma Medico del Lavoro 4 modificato"),
        T::Testo("MED_LA5", &A::m_MED_LA5, 70)
            .Xml("Ostrel5")
            .Confronto("Azienda - Nome Medico del Lavoro 5 modificato"),
        T::Codice("TP_MDL5", &A::m_TP_MDL5, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico)
            .Xml("TipoOstrel5")
            .Confronto("Azienda - Tipo Medico del Lavoro 5 modificato"),
        T::Flag("FR_MDL5", &A::m_FR_MDL5)
            .Xml("FirmaOstrel5")
            .Confronto("Azienda - Firma Medico del Lavoro 5 modificato"),
        T::Intero("COD_REF", &A::m_COD_REF).Xml("codReferente").Confronto("Azienda - Referente modificato"),
        T::Intero("NR_DIP_A", &A::m_NR_DIP_A).Xml("nrDipAttivi").Confronto("Azienda - Nr. Dip. Attivi modificato"),
        T::Testo("POR_NOM", &A::m_POR_NOM),
        // Stored protected, and never shown in a statement's text.
        T::Testo("POR_PSW", &A::m_POR_PSW)
            .Conversione(
                [](const A &a) {
                    // During a save the text already settled by RiempiValori is used, so what was
                    // checked is what gets written. At other times it is worked out anew, and a
                    // password that cannot be protected reads as empty here, without an error.
                    return Valore::Riservato(a.m_porPswDaScrivere ? *a.m_porPswDaScrivere
                                                                  : a.porPswMemorizzata().value_or(QString()));
                },
                [](A &a, const Valore &v) {
                    // Reading keeps two forms: m_porPsw remembers the text as stored, m_POR_PSW
                    // holds the readable one. porPswMemorizzata later compares them to learn
                    // whether the password was changed.
                    a.m_porPsw = Segreto(v.toString());
                    a.m_POR_PSW = a.m_porPsw.InChiaro();
                }),
        T::Intero("POR_ID", &A::m_POR_ID),
        T::Codice("TIP_PAG", &A::m_TIP_PAG, ConvertiModalitaPagamentoInCodice, ConvertiCodiceInModalitaPagamento)
            .Xml("tipoPagamento")
            .Confronto("Azienda - Tipo pagamento emissione modificato"),
        T::Testo("ABI", &A::m_ABI, 5).Xml("abi").Confronto("Azienda - Abi modificato"),
        T::Testo("CAB", &A::m_CAB, 5).Xml("cab").Confronto("Azienda - Cab modificato"),
        T::Codice("DVR", &A::m_DVR, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("dvr")
            .Confronto("Azienda - DVR modificato"),
        T::Data("DAT_ULT_SCA_SOP", &A::m_DAT_ULT_SCA_SOP)
            .Xml("dataUltScaSop")
            .Confronto("Azienda - Data ultima scadenza sopralluogo modificata"),
        T::Flag("OFFLINE", &A::m_OFFLINE),
        T::Data("LAST_MODIFIED", &A::m_LAST_MODIFIED).SoloLettura(),
        T::Testo("LAST_MODIFIED_HOUR", &A::m_LAST_MODIFIED_HOUR).SoloLettura(),
    };
    return colonne;
}

TR_Azienda::TR_Azienda(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_AZIENDA"_qs);
    DichiaraChiavi();
    // A starting value for every state; loading a row replaces it with the stored flag. The
    // insertion date below is given to new records only.
    m_ATTIVA = true;
    if (stato == tstrInsert)
        m_DAT_INS = core::Oggi();
}

// Defined here, where the includes above make the child types complete, as the unique_ptr members
// need in order to delete them.
TR_Azienda::~TR_Azienda() = default;

// The keys are taken again from the columns, so they follow the new code. Assigning the member
// alone would leave the record's keys on the old one.
void TR_Azienda::SetCOD_AZI(int v)
{
    m_COD_AZI = v;
    ImpostaChiaviDaColonne();
}

// ---------------------------------------------------------------- child lists and lookups

TRL_Reparto *TR_Azienda::GetReparti()
{
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    // Departments have a filter type of their own, so this list cannot go through
    // listaDellAzienda. The result stays owned by m_reparti.
    return RicaricaLista(m_reparti, *this, m_COD_AZI, [&](TRL_Reparto &l) { return l.Carica(filtro, false); });
}

// Common path of the six getters below it: each passes the member that owns its list, and L must
// offer CaricaPerAzienda. It is a template used only in this source file, so its body can stay
// here.
template<class L> L *TR_Azienda::listaDellAzienda(std::unique_ptr<L> &lista)
{
    return RicaricaLista(lista, *this, m_COD_AZI,
                         [&](L &l) { return l.CaricaPerAzienda(FiltroDellAzienda(m_COD_AZI), false); });
}

TRL_Azi_Sopralluogo *TR_Azienda::GetSopralluoghi() { return listaDellAzienda(m_sopralluoghi); }

TRL_Azi_Stabilimento *TR_Azienda::GetStabilimenti() { return listaDellAzienda(m_stabilimenti); }

TRL_Azi_Prezziario *TR_Azienda::GetPrezziario() { return listaDellAzienda(m_prezziario); }

TRL_Azi_Servizi *TR_Azienda::GetServizi() { return listaDellAzienda(m_servizi); }

TRL_Azi_Nr_Dip *TR_Azienda::GetNumeroDipendenti() { return listaDellAzienda(m_numeroDipendenti); }

TRL_Azi_Fattura *TR_Azienda::GetFatture() { return listaDellAzienda(m_fatture); }

// Every combination of kind and activity shares the one member m_persone. A caller that needs two
// of them, say the active and the former persons of a kind, must finish with the first result
// before asking for the second.
TRL_Azi_Persone *TR_Azienda::GetPersone(int tipo, bool attivo)
{
    TFiltroAziendaPersone filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetTIP_PRS(tipo);
    // ATTIVO is filtered by its stored letter, not by a boolean; there is no value here for asking
    // for both groups at once.
    filtro.SetATTIVO(attivo ? u"S"_qs : u"N"_qs);
    return RicaricaLista(m_persone, *this, m_COD_AZI, [&](TRL_Azi_Persone &l) { return l.Carica(filtro, false); });
}

// Never returns null. Each call replaces m_referente, so a pointer from an earlier call is no
// longer valid.
TR_Referente *TR_Azienda::GetReferente()
{
    m_referente = std::make_unique<TR_Referente>(GetStato(), DatabaseDi(*this));
    // Zero or a negative code means that no contact is set: the empty record is returned without a
    // query.
    if (m_COD_REF <= 0)
        return m_referente.get();
    TFiltroReferente filtro;
    filtro.SetCodice(m_COD_REF);
    // A contact not found gives an empty record; one that cannot be read too, logged.
    if (!m_referente->Carica(filtro)) {
        // Carica returns false in both cases; only the error text tells a failed read from a
        // contact that does not exist.
        if (!m_referente->GetUltimoErrore().isEmpty())
            qCWarning(registroAziende).noquote()
                << "billing contact of company" << m_COD_AZI << "not read:" << m_referente->GetUltimoErrore();
        // A new record rather than the one just used, so neither the error nor anything a failed
        // load may have set reaches the caller.
        m_referente = std::make_unique<TR_Referente>(GetStato(), DatabaseDi(*this));
    }
    return m_referente.get();
}

// Never returns null: the first site with the code, or an empty record when none matches. A found
// site belongs to the list, the empty one to m_stabilimentoVuoto, which is shared with
// GetStabilimentoPrincipale and replaced at the next miss of either.
TR_Azi_Stabilimento *TR_Azienda::GetStabilimento(int codiceStabilimento)
{
    TRL_Azi_Stabilimento *siti = GetStabilimenti();
    for (int i = 0; i < siti->Conta(); ++i) {
        if (siti->Elemento(i)->GetCOD_STA() == codiceStabilimento)
            return siti->Elemento(i);
    }
    m_stabilimentoVuoto = std::make_unique<TR_Azi_Stabilimento>(GetStato(), DatabaseDi(*this));
    return m_stabilimentoVuoto.get();
}

TR_Azi_Stabilimento *TR_Azienda::GetStabilimentoPrincipale()
{
    TRL_Azi_Stabilimento *siti = GetStabilimenti();
    for (int i = 0; i < siti->Conta(); ++i) {
        // The main site is known by its description alone, compared exactly: a site whose text
        // differs even in case is not recognised, and the empty record is returned.
        if (siti->Elemento(i)->GetDES_STA() == QString::fromUtf16(TR_Azi_Stabilimento::NomeStabilimentoPrincipale))
            return siti->Elemento(i);
    }
    m_stabilimentoVuoto = std::make_unique<TR_Azi_Stabilimento>(GetStato(), DatabaseDi(*this));
    return m_stabilimentoVuoto.get();
}

// Returns a copy of the first inspection found for the year, or an empty record; never null. Year
// 0 and company 0 skip the query.
TR_Azi_Sopralluogo *TR_Azienda::GetSopralluogoAnno(int anno)
{
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetAnno(anno);
    TRL_Azi_Sopralluogo lista(DatabaseDi(*this));
    if (m_COD_AZI != 0 && anno != 0 && lista.Carica(filtro, false)) {
        m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, DatabaseDi(*this));
        // The loaded row belongs to the local list and dies with it, so the caller is given a copy
        // owned by the company.
        m_sopralluogo->CreaCopia(*lista.Elemento(0));
    } else {
        CaricamentoFallito(lista, "inspections of a year", this);
        m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(GetStato(), DatabaseDi(*this));
    }
    return m_sopralluogo.get();
}

// Unlike GetSopralluogoAnno this returns null when the day has no inspection, so callers must test
// the result. Both keep their record in m_sopralluogo: a successful call here invalidates the
// pointer the other gave.
TR_Azi_Sopralluogo *TR_Azienda::GetSopralluogoData(const QDate &data)
{
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetDAT_SOP(data);
    TRL_Azi_Sopralluogo lista(DatabaseDi(*this));
    if (m_COD_AZI == 0 || IsDataZero(data) || !lista.Carica(filtro, false)) {
        CaricamentoFallito(lista, "inspection of a day", this);
        return nullptr;
    }
    m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, DatabaseDi(*this));
    m_sopralluogo->CreaCopia(*lista.Elemento(0));
    return m_sopralluogo.get();
}

// Positions run from 1 to 5, the arrays from 0: position 3 reads m_MED_LA3 and uses m_dottori[2].
// Outside the range the result is null; inside it there is always a record, empty when the doctor
// is not found.
TR_Dottore *TR_Azienda::GetDottore(int posizione)
{
    if (posizione < 1 || posizione > 5)
        return nullptr;
    const QString nomi[] = {m_MED_LAV, m_MED_LA2, m_MED_LA3, m_MED_LA4, m_MED_LA5};
    std::unique_ptr<TR_Dottore> &dottore = m_dottori[size_t(posizione - 1)];
    if (!dottore)
        dottore = std::make_unique<TR_Dottore>(GetStato(), DatabaseDi(*this));
    TFiltroDottori filtro;
    // The company stores its doctors by name, not by code, so the name is the link: a doctor
    // renamed in one place only is no longer found.
    filtro.SetNOM_DOT(nomi[posizione - 1]);
    // The record of an earlier call is reused, so when there is no name or the load fails it is
    // replaced by a blank one; otherwise the previous doctor's data could remain.
    if (nomi[posizione - 1].isEmpty() || !dottore->Carica(filtro))
        dottore = std::make_unique<TR_Dottore>(GetStato(), DatabaseDi(*this));
    return dottore.get();
}

// Null where the installation has a single doctor, which sends callers to their own fallback. With
// several doctors the position is always within range, so a record comes back, possibly an empty
// one.
TR_Dottore *TR_Azienda::GetDottoreFirmatario()
{
    if (!InstallazionePiuDottori())
        return nullptr;
    return GetDottore(PosizioneDottoreFirmatario({m_FR_MDL1, m_FR_MDL2, m_FR_MDL3, m_FR_MDL4, m_FR_MDL5}));
}

// Three sources are tried in order: the signing doctor, a customer's special case, the practice's
// holder. Each writes only some of the outputs: telefono and sesso are set by the first alone,
// secondoNome by the second alone. The caller must therefore initialise all four.
void TR_Azienda::GetDatiDottore(QString &nome, QString &secondoNome, QString &telefono, int &sesso)
{
    if (TR_Dottore *d = GetDottoreFirmatario()) {
        nome = d->GetNOM_DOT();
        telefono = d->GetTEL_DOT();
        sesso = d->GetSESSO();
        return;
    }
    if (IsClienteVarnetti() && m_NOM_AZI.toUpper().contains(u"FORNASELLA"_qs)) {
        // In this case one field carries two names divided by a comma: "A, B" gives "A" and "B",
        // the blanks trimmed. Without a comma indexOf returns -1, the whole text is the first name
        // and the second is emptied.
        const qsizetype virgola = m_MED_LAV.indexOf(u',');
        nome = (virgola < 0 ? m_MED_LAV : m_MED_LAV.left(virgola)).trimmed();
        secondoNome = virgola < 0 ? QString() : m_MED_LAV.mid(virgola + 1).trimmed();
        return;
    }
    nome = NomeTitolare();
}

// Both texts are cleared first, so without a signing doctor the caller gets empty strings and not
// what the variables held before.
void TR_Azienda::GetSpecializzazioniFirmatario(QString &specializzazione, QString &specializzazione2)
{
    specializzazione.clear();
    specializzazione2.clear();
    if (TR_Dottore *d = GetDottoreFirmatario()) {
        specializzazione = d->GetSPE_DOT();
        specializzazione2 = d->GetSPE_DOT_2();
    }
}

TR_Enti *TR_Azienda::GetEnteASL()
{
    // The same kind goes to the record and to the filter, so that a body of another kind bearing
    // the same code is not picked up.
    constexpr int asl = 1;
    m_enteASL = std::make_unique<TR_Enti>(GetStato(), asl, DatabaseDi(*this));
    TFiltroEnti filtro;
    filtro.SetCOD_ENT(m_COD_ASL);
    filtro.SetTIP_ENT(asl);
    // A body not found leaves the record empty; one that cannot be read too, logged.
    if (m_COD_ASL != 0 && !m_enteASL->Carica(filtro) && !m_enteASL->GetUltimoErrore().isEmpty()) {
        qCWarning(registroAziende).noquote()
            << "health body of company" << m_COD_AZI << "not read:" << m_enteASL->GetUltimoErrore();
        // The failure has been logged and the caller is meant to see an ordinary empty record, so
        // the error text does not travel with it.
        m_enteASL->SetUltimoErrore({});
    }
    return m_enteASL.get();
}

// Builds one line from the parts that are filled in. Town "Torino", province "TO" and address "Via
// Roma 1" give "Torino (TO) Via Roma 1"; without a province the brackets are left out too.
QString TR_Azienda::GetSedeLegale() const
{
    QString sede = m_COM_LEG;
    if (!m_PRO_LEG.isEmpty())
        sede += u" ("_qs + m_PRO_LEG + u')';
    if (!m_IND_LEG.isEmpty())
        sede += u' ' + m_IND_LEG;
    return sede;
}

// Counts in the database, so it does not load the departments and leaves the list held by
// GetReparti untouched. False can also mean that the count failed; the company's last error then
// holds the reason.
bool TR_Azienda::HaReparti()
{
    try {
        const fb::ResultSet rs =
            DatabaseOPredefinito(DatabaseDi(*this))
                ->Seleziona(ComandoSql(u"SELECT COUNT(*) CONTA FROM REPARTI WHERE COD_AZI = "_qs).Parametro(m_COD_AZI));
        return rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote()
            << "departments of company" << m_COD_AZI << "not counted:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return false;
    }
}

bool TR_Azienda::ModificataDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, DatabaseDi(*this));
}

// Shared by the three calculations below. The company code is appended as the last parameter, so
// the statement passed in must end just where that value belongs, after "COD_AZI = ". The command
// is taken by value because it is completed here.
QDate TR_Azienda::dataDaQuery(ComandoSql comando)
{
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(DatabaseDi(*this))->Seleziona(comando.Parametro(m_COD_AZI));
        // A MAX over no rows still returns one row, holding NULL, so the row count alone does not
        // tell whether a date exists.
        return rs.ContaRighe() > 0 ? rs.valore(0, 0).toDate() : QDate();
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "date of company" << m_COD_AZI << "not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return {};
    }
}

QDate TR_Azienda::CalcolaDataUltimaVisita()
{
    // An examination counts as a medical visit by the description of its row in TABELLE, limited
    // to the Esame kind. Changing that description in the table would leave this query without
    // matches. Parameters go in the order of the text: first the kind, then the company added by
    // dataDaQuery.
    return dataDaQuery(
        ComandoSql(u"SELECT MAX(DAT_VIS) AS DAT_ULT_VIS FROM VISITE, TABELLE WHERE VISITE.COD_ESA = TABELLE.CODICE"
                   " AND TABELLE.TABELLA = "_qs)
            .Parametro(NomeTipoTabella(TipoTabella::Esame))
            .Testo(u" AND TABELLE.DESCRIZ = 'VISITA MEDICA' AND VISITE.COD_AZI = "_qs));
}

QDate TR_Azienda::CalcolaDataUltimoSopralluogo()
{
    // Reads the inspections themselves and returns the date; m_DAT_ULT_SOP is not updated here, so
    // storing the result is up to the caller.
    return dataDaQuery(
        ComandoSql(u"SELECT MAX(DAT_SOP) AS DAT_ULT_SOP FROM AZ_SOPRALLUOGHI WHERE AZ_SOPRALLUOGHI.COD_AZI = "_qs));
}

QDate TR_Azienda::CalcolaDataUltimaScadenzaSopralluogo()
{
    // The latest due date, not the due date of the latest inspection: an older inspection with a
    // longer term can be the one that supplies it.
    return dataDaQuery(
        ComandoSql(u"SELECT MAX(DAT_SCA) AS DAT_ULT_SCA_SOP FROM AZ_SOPRALLUOGHI WHERE AZ_SOPRALLUOGHI.COD_AZI = "_qs));
}

// The name is returned by value, as the record it comes from goes with the local list. Code 0, an
// unknown company and a failed load all give an empty string.
QString TR_Azienda::NomeDaCodice(int codiceAzienda, Database *db)
{
    TRL_Azienda lista(db);
    if (codiceAzienda == 0 || !lista.Carica(FiltroDellAzienda(codiceAzienda), true)) {
        CaricamentoFallito(lista, "name of a company");
        return {};
    }
    return lista.Elemento(0)->GetNOM_AZI();
}

QDate TR_Azienda::GetDataUltimaFattura(int codiceAzienda, Database *db)
{
    // Answers at once for no company, before any connection is used.
    if (codiceAzienda == 0)
        return {};
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(
            ComandoSql(u"SELECT MAX(DAT_FAT) FROM AZ_FATT WHERE COD_AZI = "_qs).Parametro(codiceAzienda));
        const QDate ultima = rs.ContaRighe() > 0 ? rs.valore(0, 0).toDate() : QDate();
        // The stored zero date is turned into a null QDate, so callers have a single way to test
        // for "no invoice". A failed query gives the same result and leaves its reason in the log
        // only.
        return IsDataZero(ultima) ? QDate() : ultima;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "invoices of company" << codiceAzienda << "not read:" << e.messaggio();
        return {};
    }
}

// ---------------------------------------------------------------- cascade

bool TR_Azienda::Cancella()
{
    // Only a record in the delete state takes the cascade; the others keep the base behaviour and
    // their children are not touched.
    if (GetStato() != tstrDelete)
        return TMyRecord::Cancella();
    SetUltimoErrore({});
    // The company goes with all its children or not at all.
    UnitOfWork lavoro(DatabaseDi(*this));
    // A company without a code would select the children of every company.
    if (m_COD_AZI != 0) {
        Database *db = DatabaseDi(*this);
        // These three are deleted by company through lists of their own. For the persons this
        // matters: GetPersone loads one kind and one activity state at a time, and would leave the
        // rest behind.
        TRL_Azi_Servizi servizi(db);
        TRL_Azi_Prezziario prezzi(db);
        TRL_Azi_Persone persone(db);
        // The chain stops at the first failure, so the lists after it are not tried. Returning
        // false skips ConcludiCancellazione, the step that deletes the company and closes the unit
        // of work.
        if (!EliminaFigli(*this, *GetReparti()) || !EliminaFigli(*this, *GetSopralluoghi())
            || !EliminaNellaCascata(*this, servizi) || !EliminaNellaCascata(*this, prezzi)
            || !EliminaFigli(*this, *GetStabilimenti()) || !EliminaNellaCascata(*this, persone))
            return false;
    }
    return ConcludiCancellazione(*this, lavoro);
}

// ---------------------------------------------------------------- value list and loading

std::optional<QString> TR_Azienda::porPswMemorizzata() const
{
    // A protected password goes back as it was stored, also when this workstation cannot
    // read it.
    if (m_porPsw.PuoRestare(m_POR_PSW))
        return m_porPsw.Memorizzato();
    // Reached when the stored form cannot simply be kept. No result here means that the password
    // could not be protected.
    if (std::optional<QString> cifrata = Segreto::DaMemorizzare(m_POR_PSW))
        return cifrata;
    // Without the key file an older plain password stays as it was until it can be
    // protected; a new one is not written in the clear.
    if (!m_porPsw.IsCambiato(m_POR_PSW))
        return m_porPsw.Memorizzato();
    // No value is different from an empty text: it says that a changed password cannot be written,
    // and RiempiValori turns it into an error instead of storing a blank.
    return std::nullopt;
}

// Settles the password, lets the base class collect the columns, then adds the modification stamp.
// Both password checks throw before any value is collected, so a refused save has built nothing.
void TR_Azienda::RiempiValori(bool mantieniChiave)
{
    // A delete writes no password, so a missing key file must not stop it; the checks below are
    // for inserts and updates.
    if (GetStato() == tstrDelete) {
        RecordConColonne::RiempiValori(mantieniChiave);
        return;
    }
    const std::optional<QString> porPsw = porPswMemorizzata();
    if (!porPsw)
        throw fb::Error(
            u"La password POR_PSW non può essere salvata: manca il file della chiave dell'installazione."_qs);
    // Only a new stored form is measured: an unchanged one came out of this column and fits it.
    // What counts is the protected text, which may be longer than the password typed, and the
    // width is asked of the database. A width of 0 or less skips the check.
    if (*porPsw != m_porPsw.Memorizzato()) {
        const int larghezza = LunghezzaColonna(*GetDatabase(), QString::fromUtf16(Tabella), u"POR_PSW"_qs);
        if (larghezza > 0 && porPsw->size() > larghezza)
            throw fb::Error(u"La password POR_PSW è troppo lunga per essere salvata."_qs);
    }
    // Held for the time of the base call, where the POR_PSW conversion picks it up, and cleared
    // right after. Left in place, it would keep answering for a password changed later.
    m_porPswDaScrivere = porPsw;
    RecordConColonne::RiempiValori(mantieniChiave);
    m_porPswDaScrivere.reset();
    // Taken as written: were the write to fail, the next one writes the same protected
    // form of the same password, which is as right.
    m_porPsw = Segreto::Scritto(m_POR_PSW, *porPsw);
    // LAST_MODIFIED and its hour are read-only in Colonne(), so the base class does not write
    // them; they are added by hand, both from one stamp so that date and time belong together.
    // Without a stamp neither is added.
    if (const std::optional<TimbroModifiche> timbro = TimbroDiScrittura(*this)) {
        AggiungiValore(u"LAST_MODIFIED"_qs, timbro->data);
        AggiungiValore(u"LAST_MODIFIED_HOUR"_qs, timbro->ora);
    }
}

void TR_Azienda::CreaCopia(const TMyRecord &sorgente)
{
    RecordConColonne::CreaCopia(sorgente);
    // The stored form is not a column member, so it is copied separately; without it the copy
    // could not tell an unchanged password from a new one. A source of another type gives a null
    // pointer and is skipped.
    if (const auto *s = dynamic_cast<const TR_Azienda *>(&sorgente))
        m_porPsw = s->m_porPsw;
}

// Supplies the journal with the insert operation and the company's name as its description;
// returning true says that the outputs are filled in.
bool TR_Azienda::DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione)
{
    codiceInserimento = OperazioneGiornale::InserimentoAzienda;
    descrizione = m_NOM_AZI;
    return true;
}

// ---------------------------------------------------------------- list

bool TRL_Azienda::Carica(const TFiltroAzienda &filtro, bool unico, bool attivePrima)
{
    // The local clock read once, the steps timed from it: reading the local time looks the
    // time zone up again at every call.
    const QTime inizio = QTime::currentTime();
    QElapsedTimer trascorso;
    trascorso.start();
    // Start time plus elapsed milliseconds: a start at 10:00:00.000 and 250 ms give 10:00:00.250.
    // Past midnight addMSecs wraps round to the new day's time.
    const auto adesso = [&] { return FormattaOraMillisecondi(inizio.addMSecs(int(trascorso.elapsed()))); };
    QStringList tempi{u"Inizio : "_qs + adesso()};
    // Callers such as EsistonoAziendeOffline tell an empty list from a failed load by this text,
    // so it must not carry over from an earlier load.
    SetUltimoErrore({});
    // With attivePrima the names are sorted within each value of ATTIVA, otherwise in a single
    // run.
    const QString ordine = attivePrima ? u"ATTIVA DESC, NOM_AZI"_qs : u"NOM_AZI"_qs;
    tempi << u"Prima di OpenQuery : "_qs + adesso();
    // Every row's portal password opens with the key read once for the load.
    const ChiaveInUso chiave;
    // The result is kept and not returned at once, because the times are written for failed loads
    // as well.
    const bool ok = CaricaRecord<TR_Azienda>(
        GeneraSelect(QString::fromUtf16(TR_Azienda::Tabella), CondizioneFiltro(filtro), ordine), unico);
    // The query and the loop over its rows both happen inside CaricaRecord, so these marks are
    // taken together after it returns and lie close to each other. A failed load leaves them out,
    // which shows in the log.
    if (ok)
        tempi << u"Dopo di OpenQuery : "_qs + adesso() << u"Dopo di ciclo m_IBQuery : "_qs + adesso();
    tempi << u"Dopo di Close : "_qs + adesso() << u"Dopo di First : "_qs + adesso();
    // Inside block reads (a run of documents) the rows mostly come from memory: no load
    // worth timing, and a file written per document.
    const QString cartella = LettureInBlocco::Aperta(GetDatabase()) ? QString() : GetCartellaTemp();
    // The folder is not created here: where it is missing, no log is written. Nothing in this
    // block changes the result of the load.
    if (!cartella.isEmpty() && QDir(cartella).exists()) {
        // Written over in place and then cut to its length: emptying the file first makes
        // the file system flush it to disk at every close, and the batch print loads the
        // company for every document.
        QFile log(cartella + u"Aziende.log"_qs);
        // ReadWrite opens the file without emptying it, as WriteOnly alone would; the text is then
        // written from the start over the old one.
        if (log.open(QIODevice::ReadWrite | QIODevice::Text)) {
            const QByteArray testo = (tempi.join(u'\n') + u'\n').toUtf8();
            if (log.write(testo) == testo.size() && log.size() != testo.size())
                (void)log.resize(testo.size());
        }
    }
    return ok;
}

// ---------------------------------------------------------------- class functions

std::optional<bool> EsistonoAziendeOffline(Database *db)
{
    // Three answers: true, false, or no value when the question could not be put. Callers must not
    // treat the last as false, since companies may well be out on a portable copy.
    TFiltroAzienda filtro;
    filtro.SetOFFLINE(true);
    TRL_Azienda lista(db);
    if (lista.Carica(filtro, false))
        return true;
    // Carica also returns false for an empty list; with no error text the answer is a reliable
    // "none".
    if (lista.GetUltimoErrore().isEmpty())
        return false;
    CaricamentoFallito(lista, "companies taken to the portable copy");
    return std::nullopt;
}

void CaricaDatiDottoreAzienda(int codiceAzienda, QString &nome, QString &secondoNome, QString &telefono, int &sesso,
                              Database *db)
{
    TRL_Azienda lista(db);
    // When the code is 0 or the company is not loaded, the four outputs keep what the caller put
    // in them, so they need starting values here too.
    if (codiceAzienda != 0 && lista.Carica(FiltroDellAzienda(codiceAzienda), true))
        lista.Elemento(0)->GetDatiDottore(nome, secondoNome, telefono, sesso);
    else
        CaricamentoFallito(lista, "signing doctor of a company");
}

// The first flag set wins: false, false, true, false, true gives 3. The result is a position from
// 1 to 5, as GetDottore expects, and not an array index.
int PosizioneDottoreFirmatario(const std::array<bool, 5> &firme)
{
    for (int i = 0; i < 5; ++i)
        if (firme[size_t(i)])
            return i + 1;
    // With no flag set the first doctor is taken as the one who signs, so there is no "nobody"
    // result to handle.
    return 1;
}

// Same lookup as TR_Azienda::NomeDaCodice, as a free function; a change to how one treats missing
// companies belongs in the other as well.
QString GetNomeAziendaDaCodice(int codiceAzienda, Database *db)
{
    TRL_Azienda lista(db);
    if (codiceAzienda != 0 && lista.Carica(FiltroDellAzienda(codiceAzienda), true))
        return lista.Elemento(0)->GetNOM_AZI();
    CaricamentoFallito(lista, "name of a company");
    return {};
}

// Counts the active employees and stores the number in the company's NR_DIP_A directly in the
// table. A TR_Azienda already loaded keeps its old figure, and saving it afterwards would write
// that figure back.
bool RicalcolaDipendentiAttiviAzienda(int codiceAzienda, Database *db)
{
    try {
        Database *d = DatabaseOPredefinito(db);
        const fb::ResultSet rs = d->Seleziona(ConteggioDipendentiAttivi().Parametro(codiceAzienda));
        if (rs.ContaRighe() < 1)
            return false;
        (void)d->Esegui(ComandoSql(u"UPDATE AZIENDE SET NR_DIP_A = "_qs)
                            .Parametro(rs.valore(0, 0).toInt64())
                            .Testo(u" WHERE COD_AZI = "_qs)
                            .Parametro(codiceAzienda));
        // True means that both statements ran; the number of rows the update touched is not looked
        // at.
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote()
            << "active employees of company" << codiceAzienda << "not counted:" << e.messaggio();
        // There is no record here to carry an error text, so the caller learns only that it failed
        // and the reason goes to the log.
        return false;
    }
}

} // namespace vorkan::records
