/*
 * Keeps the choices behind the printed documents and exports as plain member variables, one class
 * per option set. A constructor ties the members to their stored keys, the base class
 * TR_Stampe_Opzioni does the reading, and callers then work through typed getters and setters. The
 * setters neither validate nor adjust related options, so keeping a combination consistent is up
 * to the caller. A freshly built object has its flags false, its numbers 0, its dates null and its
 * texts empty until something is read or set.
 */
#pragma once

// Option sets of the company documents, the employee list, the print order of the
// documents and two exports. Each class fixes its set name and declares its keys in their
// stored order; getters and setters touch memory only.

#include "records/company/stampeopzioni.h"

namespace vorkan::records {

// Invoice print and invoice preparation ("FATTURA").
class TR_Stampe_Fattura_Opzioni : public TR_Stampe_Opzioni
{
public:
    // The explicit keyword stops a Database pointer from silently turning into an option set. The
    // default nullptr is passed on to the base class as it is; the other constructors below follow
    // the same pattern.
    explicit TR_Stampe_Fattura_Opzioni(core::Database *db = nullptr);

    // A null QDate means no start date has been given; callers can tell with isNull() before they
    // use it as a limit.
    QDate GetFatturaDaData() const { return m_fatturaDaData; }
    // Stored without comparison with the end date, so a caller that needs the start to come first
    // has to check the pair. Passing QDate() takes the option back to its initial state.
    void SetFatturaDaData(const QDate &v) { m_fatturaDaData = v; }
    QDate GetFatturaAData() const { return m_fatturaAData; }
    void SetFatturaAData(const QDate &v) { m_fatturaAData = v; }
    // From here on the flags are independent of one another: a setter changes its own member and
    // nothing else.
    bool GetEsenteIva() const { return m_esenteIva; }
    void SetEsenteIva(bool v) { m_esenteIva = v; }
    bool GetBolloEmittente() const { return m_bolloEmittente; }
    void SetBolloEmittente(bool v) { m_bolloEmittente = v; }
    bool GetModalitaPagamento() const { return m_modalitaPagamento; }
    void SetModalitaPagamento(bool v) { m_modalitaPagamento = v; }
    bool GetSommarioVisiteEffettuate() const { return m_sommarioVisiteEffettuate; }
    void SetSommarioVisiteEffettuate(bool v) { m_sommarioVisiteEffettuate = v; }
    // Separate from the plain summary flag above: setting this one to true leaves
    // GetSommarioVisiteEffettuate() as it was.
    bool GetSommarioVisiteEffettuateByDipendente() const { return m_sommarioVisiteEffettuateByDipendente; }
    void SetSommarioVisiteEffettuateByDipendente(bool v) { m_sommarioVisiteEffettuateByDipendente = v; }
    bool GetSommarioVisiteSoloNomiDipendente() const { return m_sommarioVisiteSoloNomiDipendente; }
    void SetSommarioVisiteSoloNomiDipendente(bool v) { m_sommarioVisiteSoloNomiDipendente = v; }
    bool GetElaboraVaccinazioni() const { return m_elaboraVaccinazioni; }
    void SetElaboraVaccinazioni(bool v) { m_elaboraVaccinazioni = v; }
    bool GetFatturaStampaDataOdierna() const { return m_fatturaStampaDataOdierna; }
    void SetFatturaStampaDataOdierna(bool v) { m_fatturaStampaDataOdierna = v; }
    // 0 every service, 1 only those still to invoice, 2 only those already invoiced.
    int GetAncoraDaFatturare() const { return m_ancoraDaFatturare; }
    // The number is kept as given, without being limited to the three meanings above; callers pass
    // 0, 1 or 2.
    void SetAncoraDaFatturare(int v) { m_ancoraDaFatturare = v; }
    // A true value may come from LeggiOpzioni rather than from a stored value, so it does not
    // prove that the key is present in the stored set.
    bool GetConteggiaSopralluoghi() const { return m_conteggiaSopralluoghi; }
    void SetConteggiaSopralluoghi(bool v) { m_conteggiaSopralluoghi = v; }

protected:
    // The one reading hook overridden in this header; the other sets take the base class behaviour
    // as it is. Being protected, it cannot be called from outside on an object of this class.
    void LeggiOpzioni() override;

private:
    // QDate constructs itself as null and needs no initialiser, whereas the bool and int members
    // below would hold indeterminate values without theirs.
    QDate m_fatturaDaData;
    QDate m_fatturaAData;
    bool m_esenteIva = false;
    bool m_bolloEmittente = false;
    bool m_modalitaPagamento = false;
    bool m_sommarioVisiteEffettuate = false;
    bool m_sommarioVisiteEffettuateByDipendente = false;
    bool m_sommarioVisiteSoloNomiDipendente = false;
    bool m_elaboraVaccinazioni = false;
    bool m_fatturaStampaDataOdierna = false;
    // The constructor hands the address of this int to a TriStato, so a change of type here has to
    // be matched there.
    int m_ancoraDaFatturare = 0;
    // False is just the starting point: LeggiOpzioni raises it to true for a stored set that lacks
    // the key.
    bool m_conteggiaSopralluoghi = false;
};

// Letter appointing the occupational physician ("INCARICO MEDICO").
class TR_Stampe_Incarico_Medico_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Incarico_Medico_Opzioni(core::Database *db = nullptr);

    // Both options of this set are plain flags with no link between them; either can be true
    // without the other.
    bool GetElencoIncarichiAttivita() const { return m_elencoIncarichiAttivita; }
    void SetElencoIncarichiAttivita(bool v) { m_elencoIncarichiAttivita = v; }
    bool GetSedeInveceStabPrinc() const { return m_sedeInveceStabPrinc; }
    void SetSedeInveceStabPrinc(bool v) { m_sedeInveceStabPrinc = v; }

private:
    bool m_elencoIncarichiAttivita = false;
    bool m_sedeInveceStabPrinc = false;
};

// Health-surveillance protocol of a company ("PROTOCOLLO").
class TR_Stampe_Protocollo_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Protocollo_Opzioni(core::Database *db = nullptr);

    // This flag and the two that follow can hold any combination, all false included, so code that
    // expects a single basis has to define which one wins.
    bool GetBasePssReparti() const { return m_basePssReparti; }
    void SetBasePssReparti(bool v) { m_basePssReparti = v; }
    bool GetBaseVisiteEffettuate() const { return m_baseVisiteEffettuate; }
    void SetBaseVisiteEffettuate(bool v) { m_baseVisiteEffettuate = v; }
    bool GetBasePssUltimaVisitaMedica() const { return m_basePssUltimaVisitaMedica; }
    void SetBasePssUltimaVisitaMedica(bool v) { m_basePssUltimaVisitaMedica = v; }
    int GetAnnoProtocollo() const { return m_annoProtocollo; }
    // Setting a year does not fill in or clear the two protocol dates; the three values are held
    // side by side and can differ.
    void SetAnnoProtocollo(int v) { m_annoProtocollo = v; }
    // Starts null, like the other dates in this header, and is kept apart from the dates of the
    // invoice and report sets.
    QDate GetDaDataProtocollo() const { return m_daDataProtocollo; }
    void SetDaDataProtocollo(const QDate &v) { m_daDataProtocollo = v; }
    QDate GetADataProtocollo() const { return m_aDataProtocollo; }
    void SetADataProtocollo(const QDate &v) { m_aDataProtocollo = v; }
    bool GetPremessaSopralluogo() const { return m_premessaSopralluogo; }
    void SetPremessaSopralluogo(bool v) { m_premessaSopralluogo = v; }
    bool GetStampaAttivita() const { return m_stampaAttivita; }
    void SetStampaAttivita(bool v) { m_stampaAttivita = v; }
    bool GetStampaAnnoIntestazioneProtocollo() const { return m_stampaAnnoIntestazioneProtocollo; }
    void SetStampaAnnoIntestazioneProtocollo(bool v) { m_stampaAnnoIntestazioneProtocollo = v; }
    bool GetStampaResponsabilitaAzienda() const { return m_stampaResponsabilitaAzienda; }
    void SetStampaResponsabilitaAzienda(bool v) { m_stampaResponsabilitaAzienda = v; }
    bool GetStampaPromemoriaVisitaFineRapporto() const { return m_stampaPromemoriaVisitaFineRapporto; }
    void SetStampaPromemoriaVisitaFineRapporto(bool v) { m_stampaPromemoriaVisitaFineRapporto = v; }
    // Worded in the negative, as is the next flag: the default false asks for nothing to be left
    // out, and a check box worded positively has to be inverted before it is stored here.
    bool GetNonStampareRepartoLicenziati() const { return m_nonStampareRepartoLicenziati; }
    void SetNonStampareRepartoLicenziati(bool v) { m_nonStampareRepartoLicenziati = v; }
    bool GetNonStampareNrDipVicinoMansione() const { return m_nonStampareNrDipVicinoMansione; }
    void SetNonStampareNrDipVicinoMansione(bool v) { m_nonStampareNrDipVicinoMansione = v; }

private:
    bool m_basePssReparti = false;
    bool m_baseVisiteEffettuate = false;
    bool m_basePssUltimaVisitaMedica = false;
    // The initial 0 is not a calendar year, so it can serve as the mark that no year was entered.
    int m_annoProtocollo = 0;
    QDate m_daDataProtocollo;
    QDate m_aDataProtocollo;
    bool m_premessaSopralluogo = false;
    bool m_stampaAttivita = false;
    bool m_stampaAnnoIntestazioneProtocollo = false;
    bool m_stampaResponsabilitaAzienda = false;
    bool m_stampaPromemoriaVisitaFineRapporto = false;
    bool m_nonStampareRepartoLicenziati = false;
    bool m_nonStampareNrDipVicinoMansione = false;
};

// Yearly health report of a company ("RELAZIONE"). A year of 0 means the two dates give
// the period.
class TR_Stampe_Relazione_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Relazione_Opzioni(core::Database *db = nullptr);

    int GetAnnoRelazione() const { return m_annoRelazione; }
    // Leaves the dates untouched. After SetAnnoRelazione(2023), setting two dates does not bring
    // the period back into force, because the year is still 2023; SetAnnoRelazione(0) is needed as
    // well.
    void SetAnnoRelazione(int v) { m_annoRelazione = v; }
    // Counts for the period while the year is 0. It may still hold an older value when a year is
    // set, so read GetAnnoRelazione() first.
    QDate GetDaDataRelazione() const { return m_daDataRelazione; }
    void SetDaDataRelazione(const QDate &v) { m_daDataRelazione = v; }
    QDate GetADataRelazione() const { return m_aDataRelazione; }
    void SetADataRelazione(const QDate &v) { m_aDataRelazione = v; }
    bool GetDatiGeneraliAzienda() const { return m_datiGeneraliAzienda; }
    void SetDatiGeneraliAzienda(bool v) { m_datiGeneraliAzienda = v; }
    bool GetAnzianitaMediaLavorativa() const { return m_anzianitaMediaLavorativa; }
    void SetAnzianitaMediaLavorativa(bool v) { m_anzianitaMediaLavorativa = v; }
    // The name carries its own negation: true states an absence, and false is merely the default,
    // not a statement that the opposite holds.
    bool GetNoPresenzaStatiMorbosi() const { return m_noPresenzaStatiMorbosi; }
    void SetNoPresenzaStatiMorbosi(bool v) { m_noPresenzaStatiMorbosi = v; }
    bool GetNominativiDipendentiIdoneiNonIdonei() const { return m_nominativiDipendentiIdoneiNonIdonei; }
    void SetNominativiDipendentiIdoneiNonIdonei(bool v) { m_nominativiDipendentiIdoneiNonIdonei = v; }
    bool GetRischi() const { return m_rischi; }
    void SetRischi(bool v) { m_rischi = v; }
    // The stored key is spelt "riepoligo" in every release.
    bool GetRiepoligoPatologie() const { return m_riepoligoPatologie; }
    // Callers must use this spelling too, since the accessors follow the member and the key.
    void SetRiepoligoPatologie(bool v) { m_riepoligoPatologie = v; }
    // Positive in sense, unlike GetNonStampareRepartoLicenziati() of the protocol set, so the same
    // answer from the user is stored with opposite values in the two sets.
    bool GetRepartoLicenziati() const { return m_repartoLicenziati; }
    void SetRepartoLicenziati(bool v) { m_repartoLicenziati = v; }
    bool GetInfortuniMalproAssenze() const { return m_infortuniMalproAssenze; }
    void SetInfortuniMalproAssenze(bool v) { m_infortuniMalproAssenze = v; }
    bool GetNominativiDipendentiAttivi() const { return m_nominativiDipendentiAttivi; }
    void SetNominativiDipendentiAttivi(bool v) { m_nominativiDipendentiAttivi = v; }
    bool GetStampaVaccinazioni() const { return m_stampaVaccinazioni; }
    void SetStampaVaccinazioni(bool v) { m_stampaVaccinazioni = v; }
    bool GetStampaPresLimit() const { return m_stampaPresLimit; }
    void SetStampaPresLimit(bool v) { m_stampaPresLimit = v; }
    // Negative again among mostly positive flags: true means leaving something out.
    bool GetNonStampareRepartiMansioni() const { return m_nonStampareRepartiMansioni; }
    void SetNonStampareRepartiMansioni(bool v) { m_nonStampareRepartiMansioni = v; }

private:
    // The initial 0 puts a new object in the mode where the dates decide, and those start out
    // null, so a new object describes no period yet.
    int m_annoRelazione = 0;
    QDate m_daDataRelazione;
    QDate m_aDataRelazione;
    bool m_datiGeneraliAzienda = false;
    bool m_anzianitaMediaLavorativa = false;
    bool m_noPresenzaStatiMorbosi = false;
    bool m_nominativiDipendentiIdoneiNonIdonei = false;
    bool m_rischi = false;
    bool m_riepoligoPatologie = false;
    bool m_repartoLicenziati = false;
    bool m_infortuniMalproAssenze = false;
    bool m_nominativiDipendentiAttivi = false;
    bool m_stampaVaccinazioni = false;
    bool m_stampaPresLimit = false;
    bool m_nonStampareRepartiMansioni = false;
};

// Inspection report ("SOPRALLUOGO").
class TR_Stampe_Sopralluogo_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Sopralluogo_Opzioni(core::Database *db = nullptr);

    // The protocol set has a similar flag under a longer key of its own; changing one does not
    // affect the other.
    bool GetStampaAnnoIntestazione() const { return m_stampaAnnoIntestazione; }
    void SetStampaAnnoIntestazione(bool v) { m_stampaAnnoIntestazione = v; }

private:
    bool m_stampaAnnoIntestazione = false;
};

// Printed employee list and the choices of its filter window ("ELENCO DIPENDENTI").
class TR_Stampe_Elenco_Dipendenti_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Elenco_Dipendenti_Opzioni(core::Database *db = nullptr);

    // This flag and the next are stored separately and may both be true; how they combine is for
    // the code that builds the list to decide.
    bool GetSoloDipAttivi() const { return m_soloDipAttivi; }
    void SetSoloDipAttivi(bool v) { m_soloDipAttivi = v; }
    bool GetSoloDipPreLim() const { return m_soloDipPreLim; }
    void SetSoloDipPreLim(bool v) { m_soloDipPreLim = v; }
    // The two visit dates are stored independently, so one may be null while the other is set.
    QDate GetDaDataVisita() const { return m_daDataVisita; }
    void SetDaDataVisita(const QDate &v) { m_daDataVisita = v; }
    QDate GetADataVisita() const { return m_aDataVisita; }
    void SetADataVisita(const QDate &v) { m_aDataVisita = v; }
    // An exam of the exams code table to filter on; 0 none.
    int GetCodEsame() const { return m_codEsame; }
    // Any number is accepted here, with no lookup in the code table; pass 0 to drop the filter.
    void SetCodEsame(int v) { m_codEsame = v; }
    bool GetStampaRischi() const { return m_stampaRischi; }
    void SetStampaRischi(bool v) { m_stampaRischi = v; }
    bool GetStampaPss() const { return m_stampaPss; }
    void SetStampaPss(bool v) { m_stampaPss = v; }
    bool GetStampaContLav() const { return m_stampaContLav; }
    void SetStampaContLav(bool v) { m_stampaContLav = v; }
    bool GetStampaVisEff() const { return m_stampaVisEff; }
    void SetStampaVisEff(bool v) { m_stampaVisEff = v; }
    bool GetStampaNotUltVis() const { return m_stampaNotUltVis; }
    void SetStampaNotUltVis(bool v) { m_stampaNotUltVis = v; }
    bool GetStampaUltInfMan() const { return m_stampaUltInfMan; }
    void SetStampaUltInfMan(bool v) { m_stampaUltInfMan = v; }
    bool GetStampaInvalidita() const { return m_stampaInvalidita; }
    void SetStampaInvalidita(bool v) { m_stampaInvalidita = v; }
    bool GetStampaTipoVisitaMedica() const { return m_stampaTipoVisitaMedica; }
    void SetStampaTipoVisitaMedica(bool v) { m_stampaTipoVisitaMedica = v; }
    // Concerns the arrangement of the list, while the neighbouring flags choose its contents; it
    // can be switched without touching them.
    bool GetGroupbyStabRep() const { return m_groupbyStabRep; }
    void SetGroupbyStabRep(bool v) { m_groupbyStabRep = v; }
    bool GetStampaIdoDipNonAtt() const { return m_stampaIdoDipNonAtt; }
    void SetStampaIdoDipNonAtt(bool v) { m_stampaIdoDipNonAtt = v; }
    // True takes something away, in contrast to the stampa_ flags around it, so setting every flag
    // to true does not give the fullest list.
    bool GetEliminaColManUltVis() const { return m_eliminaColManUltVis; }
    void SetEliminaColManUltVis(bool v) { m_eliminaColManUltVis = v; }
    bool GetStampaPrescrizioniLimitazioni() const { return m_stampaPrescrizioniLimitazioni; }
    void SetStampaPrescrizioniLimitazioni(bool v) { m_stampaPrescrizioniLimitazioni = v; }

private:
    bool m_soloDipAttivi = false;
    bool m_soloDipPreLim = false;
    QDate m_daDataVisita;
    QDate m_aDataVisita;
    // The initializer matters beyond avoiding an indeterminate value: 0 is what makes a new object
    // start with no exam filter.
    int m_codEsame = 0;
    bool m_stampaRischi = false;
    bool m_stampaPss = false;
    bool m_stampaContLav = false;
    bool m_stampaVisEff = false;
    bool m_stampaNotUltVis = false;
    bool m_stampaUltInfMan = false;
    bool m_stampaInvalidita = false;
    bool m_stampaTipoVisitaMedica = false;
    bool m_groupbyStabRep = false;
    bool m_stampaIdoDipNonAtt = false;
    bool m_eliminaColManUltVis = false;
    bool m_stampaPrescrizioniLimitazioni = false;
};

// The order in which a visit's documents are offered for printing ("VISITA MEDICA ORDINE
// STAMPE"): their document-type numbers joined by ";", stored as given; empty when no
// order was chosen.
class TR_Stampe_Vis_Med_Ordine : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Vis_Med_Ordine(core::Database *db = nullptr);

    // Returns a QString by value; Qt shares the text until one side is modified, so the copy is
    // cheap and editing it does not alter the option.
    QString GetVisitaMedicaOrdine() const { return m_visitaMedicaOrdine; }
    // With "4;1;7" passed in, the getter gives back "4;1;7": nothing is sorted, and repeated or
    // unknown numbers stay in. Code that uses the order has to split it and deal with such
    // entries. An empty string withdraws the chosen order.
    void SetVisitaMedicaOrdine(const QString &v) { m_visitaMedicaOrdine = v; }

private:
    QString m_visitaMedicaOrdine;
};

// The same for a company's documents ("AZIENDA ORDINE STAMPE").
class TR_Stampe_Azienda_Ordine : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Azienda_Ordine(core::Database *db = nullptr);

    // Has a member, key and set name of its own, so the company order and the visit order can be
    // changed without affecting each other.
    QString GetAziendaOrdine() const { return m_aziendaOrdine; }
    void SetAziendaOrdine(const QString &v) { m_aziendaOrdine = v; }

private:
    // A default QString is empty, which already stands for no chosen order, so no initialiser is
    // needed.
    QString m_aziendaOrdine;
};

// Export of companies to the portable copy ("ESPORTA AZIENDE").
class TR_Stampe_Esportazione_Azienda : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Esportazione_Azienda(core::Database *db = nullptr);

    // The only option of this set; it is off unless a stored value or a caller turns it on.
    bool GetEsportaPrototipiImmagini() const { return m_esportaPrototipiImmagini; }
    void SetEsportaPrototipiImmagini(bool v) { m_esportaPrototipiImmagini = v; }

private:
    bool m_esportaPrototipiImmagini = false;
};

// Producing and sending an employee's health and risk record ("ESPORTA CARTELLE").
class TR_Esporta_Invia_Cartella : public TR_Stampe_Opzioni
{
public:
    explicit TR_Esporta_Invia_Cartella(core::Database *db = nullptr);

    bool GetCreaZip() const { return m_creaZip; }
    void SetCreaZip(bool v) { m_creaZip = v; }
    // Tells whether a password is wanted, not which one; the text itself has no place in this set.
    // The flag does not depend on GetCreaZip(), so it can be true while that one is false.
    bool GetPasswordZip() const { return m_passwordZip; }
    void SetPasswordZip(bool v) { m_passwordZip = v; }
    bool GetCopiaDesktop() const { return m_copiaDesktop; }
    void SetCopiaDesktop(bool v) { m_copiaDesktop = v; }
    bool GetInviaEmail() const { return m_inviaEmail; }
    void SetInviaEmail(bool v) { m_inviaEmail = v; }
    // Held apart from GetInviaEmail(): setting this to true does not switch on the general e-mail
    // flag, so a caller that needs both sets both.
    bool GetInviaEmailSeparata() const { return m_inviaEmailSeparata; }
    void SetInviaEmailSeparata(bool v) { m_inviaEmailSeparata = v; }
    bool GetAggiornaDataConsegna() const { return m_aggiornaDataConsegna; }
    // Records the choice and nothing more; no delivery date is changed by this call.
    void SetAggiornaDataConsegna(bool v) { m_aggiornaDataConsegna = v; }

private:
    // With these defaults a new object asks for no archive, copy, e-mail or date update; an action
    // has to be chosen explicitly or come from the stored set.
    bool m_creaZip = false;
    bool m_passwordZip = false;
    bool m_copiaDesktop = false;
    bool m_inviaEmail = false;
    bool m_inviaEmailSeparata = false;
    bool m_aggiornaDataConsegna = false;
};

} // namespace vorkan::records
