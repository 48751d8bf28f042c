/*
 * Declares one record class per printed document, each adding typed values to the load and save
 * machinery of TR_Stampe_Opzioni. A caller constructs the set, calls Carica, reads the choices
 * through the getters, changes them through the setters and calls Salva to store them. Getters and
 * setters touch memory only; the XML and the row are handled by the base, which reaches the
 * private members through addresses registered in the constructors. A new option therefore needs a
 * member with a default, its accessors and a matching registration, without which it would be
 * neither loaded nor saved.
 */
#pragma once

#include "records/company/stampeopzioni.h"

// The option sets of the documents printed for one employee or one visit. Each fixes its
// set name and declares its own keys, in their stored order, after the five base keys.

namespace vorkan::records {

// Letter on keeping the record when the appointment ends ("CONSERVAZIONE CARTELLA
// CESSAZIONE INCARICO"): the base keys only.
class TR_Stampe_Con_Car_Ces_Inc_Opzioni : public TR_Stampe_Opzioni
{
public:
    // The set name is fixed during construction, so the object can be loaded straight away; a null
    // database selects the data module's one, as in the base.
    explicit TR_Stampe_Con_Car_Ces_Inc_Opzioni(core::Database *db = nullptr);
};

// Cover of the health and risk record ("COPERTINA CARTELLA"): the base keys only.
class TR_Stampe_Copertina_Cartella_Opzioni : public TR_Stampe_Opzioni
{
public:
    // Being explicit, the constructor keeps a database pointer from turning silently into an
    // option set where one is expected as an argument.
    explicit TR_Stampe_Copertina_Cartella_Opzioni(core::Database *db = nullptr);
};

// Generic employee document ("DOCUMENTO GENERICO DIPENDENTE"): the base keys only.
class TR_Stampe_Documento_Generico_Dipendente_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Documento_Generico_Dipendente_Opzioni(core::Database *db = nullptr);
};

// Maternity statement ("MATERNITA"): the base keys only.
class TR_Stampe_Maternita_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Maternita_Opzioni(core::Database *db = nullptr);
};

// Report of the sampling of biological fluids ("VERBALE PRELIEVO LIQUIDI BIOLOGICI"): the
// base keys only.
class TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni : public TR_Stampe_Opzioni
{
public:
    // No overrides are needed for a set without keys of its own: the base LeggiOpzioni and
    // ScriviOpzioni simply find an empty registered list.
    explicit TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni(core::Database *db = nullptr);
};

// Notice that the employee did not attend the visit ("COMUNICAZIONE NON PRESENTAZIONE
// VISITA MEDICA"): the base keys only.
class TR_Stampe_Com_Non_Presentazione_Vis_Med : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Com_Non_Presentazione_Vis_Med(core::Database *db = nullptr);
};

// Audiometry print ("AUDIOMETRIA").
class TR_Stampe_Audiometria_Opzioni : public TR_Stampe_Opzioni
{
public:
    // Registers the addresses of the three flags below. The object cannot be copied or moved,
    // because the base holds its document in a unique_ptr and declares a destructor, so those
    // addresses stay valid for its whole life.
    explicit TR_Stampe_Audiometria_Opzioni(core::Database *db = nullptr);

    // Before a successful load this returns the member's default, false; afterwards it is true
    // only if the stored text was "S".
    bool GetInserisciGrafico() const { return m_inserisciGrafico; }
    // Changes the value in memory alone. The row keeps its old text until Salva runs and
    // ScriviOpzioni picks the value up through the registered address.
    void SetInserisciGrafico(bool v) { m_inserisciGrafico = v; }
    bool GetInserisciValori() const { return m_inserisciValori; }
    void SetInserisciValori(bool v) { m_inserisciValori = v; }
    bool GetInserisciImmagineSfondo() const { return m_inserisciImmagineSfondo; }
    void SetInserisciImmagineSfondo(bool v) { m_inserisciImmagineSfondo = v; }

private:
    // The initialisers matter: a set that finds no row, or cannot read its text, is still usable
    // and answers false for each of these flags.
    bool m_inserisciGrafico = false;
    bool m_inserisciValori = false;
    bool m_inserisciImmagineSfondo = false;
};

// The doctor's self-certification of titles ("AUTOCERTIFICAZIONE TITOLI").
class TR_Stampe_Autocertificazione_Titoli_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Autocertificazione_Titoli_Opzioni(core::Database *db = nullptr);

    // The two titles are separate flags, so both, one or neither can be set; setting one does not
    // clear the other.
    bool GetMedicoSpecialistaMedicinaLavoro() const { return m_medicoSpecialista; }
    void SetMedicoSpecialistaMedicinaLavoro(bool v) { m_medicoSpecialista = v; }
    bool GetMedicoCompetente() const { return m_medicoCompetente; }
    void SetMedicoCompetente(bool v) { m_medicoCompetente = v; }

private:
    // The member name is shorter than the stored key, medico_specialista_medicina_lavoro. The link
    // between them is the registration in the constructor, so renaming the member does not affect
    // saved rows.
    bool m_medicoSpecialista = false;
    bool m_medicoCompetente = false;
};

// The employee's health and risk record ("CARTELLA").
class TR_Stampe_Cartella_Opzioni : public TR_Stampe_Opzioni
{
public:
    // Registers the largest set here, mixing flags, two integers and two dates. The declared type
    // of each member decides how its text is converted, so changing a type also changes the stored
    // format.
    explicit TR_Stampe_Cartella_Opzioni(core::Database *db = nullptr);

    // 0 is no year.
    int GetAnnoInStampa() const { return m_annoInStampa; }
    // No range check is made: the number is kept as given, and 0 is how a caller clears the year.
    void SetAnnoInStampa(int v) { m_annoInStampa = v; }
    // A null QDate means that no date was chosen, so callers should test isValid before using it.
    QDate GetDataInizioAccertamentiIntegrativi() const { return m_inizioAccertamenti; }
    // Passing QDate() clears the date; it is then stored as 30/12/1899 rather than as an empty
    // text. Nothing here compares it with the end date, so keeping the two in order is up to the
    // caller.
    void SetDataInizioAccertamentiIntegrativi(const QDate &v) { m_inizioAccertamenti = v; }
    QDate GetDataFineAccertamentiIntegrativi() const { return m_fineAccertamenti; }
    void SetDataFineAccertamentiIntegrativi(const QDate &v) { m_fineAccertamenti = v; }
    bool GetBustaConFinestra() const { return m_bustaConFinestra; }
    void SetBustaConFinestra(bool v) { m_bustaConFinestra = v; }
    bool GetStampaContratto() const { return m_stampaContratto; }
    void SetStampaContratto(bool v) { m_stampaContratto = v; }
    bool GetStampaPresaVisioneMetaCartella() const { return m_presaVisioneMetaCartella; }
    void SetStampaPresaVisioneMetaCartella(bool v) { m_presaVisioneMetaCartella = v; }
    bool GetStampaNoteVisita() const { return m_noteVisita; }
    void SetStampaNoteVisita(bool v) { m_noteVisita = v; }
    bool GetStampaDatiIdoneita() const { return m_datiIdoneita; }
    void SetStampaDatiIdoneita(bool v) { m_datiIdoneita = v; }
    bool GetStampaTrasmissioneIdoneita() const { return m_trasmissioneIdoneita; }
    void SetStampaTrasmissioneIdoneita(bool v) { m_trasmissioneIdoneita = v; }
    // This flag belongs to the "CARTELLA" set and its key is stampa_data_odierna; the similar
    // choice of the fitness certificate has its own key, data_odierna, in another row.
    bool GetStampaDataOdierna() const { return m_dataOdierna; }
    void SetStampaDataOdierna(bool v) { m_dataOdierna = v; }
    bool GetStampaDatiStabilimento() const { return m_datiStabilimento; }
    void SetStampaDatiStabilimento(bool v) { m_datiStabilimento = v; }
    bool GetStampaDatiRicorso() const { return m_datiRicorso; }
    void SetStampaDatiRicorso(bool v) { m_datiRicorso = v; }
    bool GetStampaDatiPrivacy() const { return m_datiPrivacy; }
    void SetStampaDatiPrivacy(bool v) { m_datiPrivacy = v; }
    bool GetStampaDatiRespDipendente() const { return m_datiRespDipendente; }
    void SetStampaDatiRespDipendente(bool v) { m_datiRespDipendente = v; }
    bool GetStampaDatiPromemoriaVisitaFinale() const { return m_promemoriaVisitaFinale; }
    void SetStampaDatiPromemoriaVisitaFinale(bool v) { m_promemoriaVisitaFinale = v; }
    bool GetStampaDatiFumoAlcolVisitaPeriodica() const { return m_fumoAlcolVisitaPeriodica; }
    void SetStampaDatiFumoAlcolVisitaPeriodica(bool v) { m_fumoAlcolVisitaPeriodica = v; }
    // A result of 0 can mean a stored 0, an empty element or a text that is not a number; the
    // three cannot be told apart here.
    int GetNumeroGiorniEsamiIntegrativi() const { return m_giorniEsamiIntegrativi; }
    void SetNumeroGiorniEsamiIntegrativi(int v) { m_giorniEsamiIntegrativi = v; }
    // The key is worded in the negative, so true is the request to leave something out, and the
    // default false makes no such request.
    bool GetNonStampareEsposizioneRischi() const { return m_nonStampareEsposizione; }
    void SetNonStampareEsposizioneRischi(bool v) { m_nonStampareEsposizione = v; }

private:
    // Without the initialiser an int member would start with an indeterminate value, which a set
    // that finds no row would then hand to its callers.
    int m_annoInStampa = 0;
    // QDate needs no initialiser, since its default constructor already gives the null date used
    // for "no date".
    QDate m_inizioAccertamenti;
    QDate m_fineAccertamenti;
    bool m_bustaConFinestra = false;
    bool m_stampaContratto = false;
    bool m_presaVisioneMetaCartella = false;
    bool m_noteVisita = false;
    bool m_datiIdoneita = false;
    bool m_trasmissioneIdoneita = false;
    bool m_dataOdierna = false;
    bool m_datiStabilimento = false;
    bool m_datiRicorso = false;
    bool m_datiPrivacy = false;
    bool m_datiRespDipendente = false;
    bool m_promemoriaVisitaFinale = false;
    bool m_fumoAlcolVisitaPeriodica = false;
    // The default 0 is also what an unreadable number gives, so a fresh set and one with a damaged
    // element behave alike.
    int m_giorniEsamiIntegrativi = 0;
    bool m_nonStampareEsposizione = false;
};

// Letter on keeping the record when the company ceases or the employment ends
// ("CONSERVAZIONE CARTELLA CESS ATT RIS RAP"); the window offers the two reasons as
// alternatives.
class TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni(core::Database *db = nullptr);

    // Although the window treats the two reasons as alternatives, they are independent here: a row
    // with "S" in both keys loads as two true values, and a new set has both false.
    bool GetCessazioneAttivita() const { return m_cessazioneAttivita; }
    // Does not touch the other reason. To switch from one to the other a caller must set this flag
    // to true and the other to false before saving.
    void SetCessazioneAttivita(bool v) { m_cessazioneAttivita = v; }
    bool GetRisoluzioneRapporto() const { return m_risoluzioneRapporto; }
    void SetRisoluzioneRapporto(bool v) { m_risoluzioneRapporto = v; }

private:
    bool m_cessazioneAttivita = false;
    bool m_risoluzioneRapporto = false;
};

// Letter to the employee's general practitioner ("COMUNICAZIONE MEDICO CURANTE").
class TR_Stampe_Com_Med_Curante_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Com_Med_Curante_Opzioni(core::Database *db = nullptr);

    // Loaded from stampa_ricevuta_lavoratore; a row whose XML lacks that element gives an empty
    // text, which reads as false.
    bool GetStampaRicevutaLavoratore() const { return m_ricevutaLavoratore; }
    void SetStampaRicevutaLavoratore(bool v) { m_ricevutaLavoratore = v; }

private:
    bool m_ricevutaLavoratore = false;
};

// Title page of the record ("FRONTESPIZIO CARTELLA").
class TR_Stampe_Frontespizio_Cartella_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Frontespizio_Cartella_Opzioni(core::Database *db = nullptr);

    bool GetFirmaDottoreSostituitaAttestazione() const { return m_firmaSostituita; }
    void SetFirmaDottoreSostituitaAttestazione(bool v) { m_firmaSostituita = v; }
    // This and the next date flag are stored separately and no precedence between them is set
    // here, so the code that uses them must cope with both being true or both false.
    bool GetDataStampaUgualeDataVisita() const { return m_dataStampaVisita; }
    void SetDataStampaUgualeDataVisita(bool v) { m_dataStampaVisita = v; }
    bool GetDataStampaOdierna() const { return m_dataStampaOdierna; }
    void SetDataStampaOdierna(bool v) { m_dataStampaOdierna = v; }
    bool GetDipendenteSoggettoRischioAmianto() const { return m_rischioAmianto; }
    void SetDipendenteSoggettoRischioAmianto(bool v) { m_rischioAmianto = v; }

private:
    bool m_firmaSostituita = false;
    bool m_dataStampaVisita = false;
    bool m_dataStampaOdierna = false;
    bool m_rischioAmianto = false;
};

// Fitness certificate ("IDONEITA"). The first three keys are one choice of the print date:
// the window sets at most one of them, and nothing here enforces it.
class TR_Stampe_Idoneita_Opzioni : public TR_Stampe_Opzioni
{
public:
    // Registers all the members below as flags. The date choice is held as three booleans instead
    // of one number, so each appears in the XML as an element with "S" or "N".
    explicit TR_Stampe_Idoneita_Opzioni(core::Database *db = nullptr);

    bool GetDataOdierna() const { return m_dataOdierna; }
    // Choosing today's date takes three calls: this one with true and the setters of the two other
    // date flags with false. The save then writes data_odierna as "S", and data_visita_medica and
    // data_vuota as "N".
    void SetDataOdierna(bool v) { m_dataOdierna = v; }
    bool GetDataVisitaMedica() const { return m_dataVisitaMedica; }
    void SetDataVisitaMedica(bool v) { m_dataVisitaMedica = v; }
    // An explicit choice, distinct from having all three date flags false, which is the state of a
    // set that has no row yet.
    bool GetDataVuota() const { return m_dataVuota; }
    void SetDataVuota(bool v) { m_dataVuota = v; }
    bool GetInformativaPrivacy() const { return m_informativaPrivacy; }
    void SetInformativaPrivacy(bool v) { m_informativaPrivacy = v; }
    bool GetRicorsoInidoneita() const { return m_ricorsoInidoneita; }
    void SetRicorsoInidoneita(bool v) { m_ricorsoInidoneita = v; }
    bool GetDichiarazioniResponsabilitaDipendente() const { return m_dichiarazioniResponsabilita; }
    void SetDichiarazioniResponsabilitaDipendente(bool v) { m_dichiarazioniResponsabilita = v; }
    bool GetStampaContrattoLavoro() const { return m_contrattoLavoro; }
    void SetStampaContrattoLavoro(bool v) { m_contrattoLavoro = v; }
    bool GetDaSottoporreNuovaVisitaMedica() const { return m_nuovaVisitaMedica; }
    void SetDaSottoporreNuovaVisitaMedica(bool v) { m_nuovaVisitaMedica = v; }
    bool GetPreviaEsecuzioneAccertamentiPrevistiPs() const { return m_previaEsecuzioneAccertamenti; }
    void SetPreviaEsecuzioneAccertamentiPrevistiPs(bool v) { m_previaEsecuzioneAccertamenti = v; }
    // Despite its name this returns a flag, not a date, and it is not one of the three keys that
    // choose the print date.
    bool GetDataConsegna() const { return m_dataConsegna; }
    void SetDataConsegna(bool v) { m_dataConsegna = v; }
    bool GetIdoneitaMansioniControlliTossicologici() const { return m_mansioniTossicologici; }
    void SetIdoneitaMansioniControlliTossicologici(bool v) { m_mansioniTossicologici = v; }
    bool GetIdoneitaFirmaDatoreLavoro() const { return m_firmaDatoreLavoro; }
    void SetIdoneitaFirmaDatoreLavoro(bool v) { m_firmaDatoreLavoro = v; }
    bool GetPromemoriaVisitaFineRapporto() const { return m_promemoriaFineRapporto; }
    void SetPromemoriaVisitaFineRapporto(bool v) { m_promemoriaFineRapporto = v; }
    bool GetDatiStabilimento() const { return m_datiStabilimento; }
    void SetDatiStabilimento(bool v) { m_datiStabilimento = v; }
    bool GetRischiSuUnaRiga() const { return m_rischiSuUnaRiga; }
    void SetRischiSuUnaRiga(bool v) { m_rischiSuUnaRiga = v; }
    bool GetNoEspRischi() const { return m_noEspRischi; }
    void SetNoEspRischi(bool v) { m_noEspRischi = v; }
    // Worded in the negative like the record's exposure flag: the default false does not ask for
    // the company data to be left out.
    bool GetNonStampareDatiAzienda() const { return m_nonStampareDatiAzienda; }
    void SetNonStampareDatiAzienda(bool v) { m_nonStampareDatiAzienda = v; }

private:
    // All three date flags start false, so a new set carries no choice of print date until a
    // caller or a stored row supplies one.
    bool m_dataOdierna = false;
    bool m_dataVisitaMedica = false;
    bool m_dataVuota = false;
    bool m_informativaPrivacy = false;
    bool m_ricorsoInidoneita = false;
    bool m_dichiarazioniResponsabilita = false;
    bool m_contrattoLavoro = false;
    bool m_nuovaVisitaMedica = false;
    bool m_previaEsecuzioneAccertamenti = false;
    bool m_dataConsegna = false;
    bool m_mansioniTossicologici = false;
    bool m_firmaDatoreLavoro = false;
    bool m_promemoriaFineRapporto = false;
    bool m_datiStabilimento = false;
    bool m_rischiSuUnaRiga = false;
    bool m_noEspRischi = false;
    bool m_nonStampareDatiAzienda = false;
};

// Generic fitness certificate ("IDONEITA GENERICA").
class TR_Stampe_Idoneita_Generica_Opzioni : public TR_Stampe_Opzioni
{
public:
    // Derives directly from the base and not from the "IDONEITA" set, so keys added there do not
    // appear here.
    explicit TR_Stampe_Idoneita_Generica_Opzioni(core::Database *db = nullptr);

    bool GetInformativaPrivacy() const { return m_informativaPrivacy; }
    void SetInformativaPrivacy(bool v) { m_informativaPrivacy = v; }
    bool GetRicorsoInidoneita() const { return m_ricorsoInidoneita; }
    void SetRicorsoInidoneita(bool v) { m_ricorsoInidoneita = v; }
    bool GetStampaContrattoLavoro() const { return m_contrattoLavoro; }
    void SetStampaContrattoLavoro(bool v) { m_contrattoLavoro = v; }
    // Stored as mansioni_inerenti_controlli_tossicologici, which differs from the key of the
    // matching flag in the "IDONEITA" set; the texts of the two rows are therefore not
    // interchangeable.
    bool GetMansioniInerentiControlliTossicologici() const { return m_mansioniTossicologici; }
    void SetMansioniInerentiControlliTossicologici(bool v) { m_mansioniTossicologici = v; }

private:
    // These members share names with some of the "IDONEITA" set but are separate storage, each
    // bound to its own object's registered list.
    bool m_informativaPrivacy = false;
    bool m_ricorsoInidoneita = false;
    bool m_contrattoLavoro = false;
    bool m_mansioniTossicologici = false;
};

// Spirometry print ("SPIROMETRIA").
class TR_Stampe_Spirometria_Opzioni : public TR_Stampe_Opzioni
{
public:
    explicit TR_Stampe_Spirometria_Opzioni(core::Database *db = nullptr);

    // Reports the remembered choice only; no image is looked up or checked here.
    bool GetStampaImmagineWsp() const { return m_immagineWsp; }
    void SetStampaImmagineWsp(bool v) { m_immagineWsp = v; }

private:
    // Bound to stampa_immagine_wsp in the constructor; it stays false until a load reads "S" or a
    // caller sets it.
    bool m_immagineWsp = false;
};

} // namespace vorkan::records
