/*
 * Builds the option sets of the employee and visit documents: each constructor passes the database
 * to the base, fixes the set name and ties its own XML keys to members of the object. No values
 * are read or written here. The base class later walks the registered list, filling the members
 * through their addresses on a load and reading them back on a save. The name picks the row of
 * STAMPE_OPZIONI, so it has to be in place before Carica or Salva, and both it and the key strings
 * must match what is already stored.
 */
#include "records/company/stampeopzioni_documenti.h"

namespace vorkan::records {

using core::Database;

TR_Stampe_Con_Car_Ces_Inc_Opzioni::TR_Stampe_Con_Car_Ces_Inc_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    // With nothing registered after the name, a load or save of this set handles just the base
    // keys. The same holds for the next five constructors, which differ from one another only in
    // the row they select.
    SetNome(u"CONSERVAZIONE CARTELLA CESSAZIONE INCARICO"_qs);
}

TR_Stampe_Copertina_Cartella_Opzioni::TR_Stampe_Copertina_Cartella_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"COPERTINA CARTELLA"_qs);
}

TR_Stampe_Documento_Generico_Dipendente_Opzioni::TR_Stampe_Documento_Generico_Dipendente_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"DOCUMENTO GENERICO DIPENDENTE"_qs);
}

TR_Stampe_Maternita_Opzioni::TR_Stampe_Maternita_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"MATERNITA"_qs);
}

TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni::TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"VERBALE PRELIEVO LIQUIDI BIOLOGICI"_qs);
}

TR_Stampe_Com_Non_Presentazione_Vis_Med::TR_Stampe_Com_Non_Presentazione_Vis_Med(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"COMUNICAZIONE NON PRESENTAZIONE VISITA MEDICA"_qs);
}

TR_Stampe_Audiometria_Opzioni::TR_Stampe_Audiometria_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"AUDIOMETRIA"_qs);
    // Registration belongs in the constructor body: by then the base and the members are
    // initialised, and the list is complete before any load. The bool member selects the flag
    // overload, so true is stored as "S" and false as "N".
    Opzione(u"inserisci_grafico", m_inserisciGrafico);
    Opzione(u"inserisci_valori", m_inserisciValori);
    Opzione(u"inserisci_immagine_sfondo", m_inserisciImmagineSfondo);
}

TR_Stampe_Autocertificazione_Titoli_Opzioni::TR_Stampe_Autocertificazione_Titoli_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"AUTOCERTIFICAZIONE TITOLI"_qs);
    Opzione(u"medico_specialista_medicina_lavoro", m_medicoSpecialista);
    Opzione(u"medico_competente", m_medicoCompetente);
}

TR_Stampe_Cartella_Opzioni::TR_Stampe_Cartella_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"CARTELLA"_qs);
    // The int member selects the integer overload: 2024 is stored as the text "2024", while an
    // empty or non-numeric element comes back as 0.
    Opzione(u"anno_in_stampa", m_annoInStampa);
    // Both dates go through the QDate overload, so their text does not depend on the locale: 5
    // March 2024 is written as 05/03/2024.
    Opzione(u"data_inizio_accertamenti_integrativi", m_inizioAccertamenti);
    Opzione(u"data_fine_accertamenti_integrativi", m_fineAccertamenti);
    Opzione(u"busta_con_finestra", m_bustaConFinestra);
    Opzione(u"stampa_contratto", m_stampaContratto);
    Opzione(u"stampa_presa_visione_meta_cartella", m_presaVisioneMetaCartella);
    Opzione(u"stampa_note_visita", m_noteVisita);
    Opzione(u"stampa_dati_idoneita", m_datiIdoneita);
    Opzione(u"stampa_trasmissione_idoneita", m_trasmissioneIdoneita);
    Opzione(u"stampa_data_odierna", m_dataOdierna);
    Opzione(u"stampa_dati_stabilimento", m_datiStabilimento);
    Opzione(u"stampa_dati_ricorso", m_datiRicorso);
    Opzione(u"stampa_dati_privacy", m_datiPrivacy);
    Opzione(u"stampa_dati_resp_dipendente", m_datiRespDipendente);
    Opzione(u"stampa_dati_promemoria_visita_finale", m_promemoriaVisitaFinale);
    Opzione(u"stampa_dati_fumo_alcol_visita_periodica", m_fumoAlcolVisitaPeriodica);
    Opzione(u"numero_giorni_esami_integrativi", m_giorniEsamiIntegrativi);
    Opzione(u"non_stampare_esposizione_rischi", m_nonStampareEsposizione);
}

TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni::TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    // The abbreviated words are part of the stored name. Spelling them out would select a
    // different row, and choices saved under this name would no longer be found.
    SetNome(u"CONSERVAZIONE CARTELLA CESS ATT RIS RAP"_qs);
    Opzione(u"cessazione_attivita", m_cessazioneAttivita);
    Opzione(u"risoluzione_rapporto", m_risoluzioneRapporto);
}

TR_Stampe_Com_Med_Curante_Opzioni::TR_Stampe_Com_Med_Curante_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"COMUNICAZIONE MEDICO CURANTE"_qs);
    Opzione(u"stampa_ricevuta_lavoratore", m_ricevutaLavoratore);
}

TR_Stampe_Frontespizio_Cartella_Opzioni::TR_Stampe_Frontespizio_Cartella_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"FRONTESPIZIO CARTELLA"_qs);
    Opzione(u"firma_dottore_sostituita_attestazione", m_firmaSostituita);
    Opzione(u"data_stampa_uguale_data_visita", m_dataStampaVisita);
    Opzione(u"data_stampa_odierna", m_dataStampaOdierna);
    Opzione(u"dipendente_soggetto_rischio_amianto", m_rischioAmianto);
}

TR_Stampe_Idoneita_Opzioni::TR_Stampe_Idoneita_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"IDONEITA"_qs);
    // The registration order gives the order of the elements when a set has no stored text. Once
    // an element exists, its text is replaced where it stands, so moving a line here does not
    // rearrange rows already saved.
    Opzione(u"data_odierna", m_dataOdierna);
    Opzione(u"data_visita_medica", m_dataVisitaMedica);
    Opzione(u"data_vuota", m_dataVuota);
    Opzione(u"informativa_privacy", m_informativaPrivacy);
    Opzione(u"ricorso_inidoneita", m_ricorsoInidoneita);
    Opzione(u"dichiarazioni_responsabilita_dipendente", m_dichiarazioniResponsabilita);
    Opzione(u"stampa_contratto_lavoro", m_contrattoLavoro);
    Opzione(u"da_sottoporre_nuova_visita_medica", m_nuovaVisitaMedica);
    Opzione(u"previa_esecuzione_accertamenti_previsti_ps", m_previaEsecuzioneAccertamenti);
    Opzione(u"data_consegna", m_dataConsegna);
    Opzione(u"idoneita_mansioni_controlli_tossicologici", m_mansioniTossicologici);
    Opzione(u"idoneita_firma_datore_lavoro", m_firmaDatoreLavoro);
    Opzione(u"promemoria_visita_fine_rapporto", m_promemoriaFineRapporto);
    Opzione(u"dati_stabilimento", m_datiStabilimento);
    Opzione(u"rischi_su_una_riga", m_rischiSuUnaRiga);
    Opzione(u"no_esp_rischi", m_noEspRischi);
    Opzione(u"non_stampare_dati_azienda", m_nonStampareDatiAzienda);
}

TR_Stampe_Idoneita_Generica_Opzioni::TR_Stampe_Idoneita_Generica_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"IDONEITA GENERICA"_qs);
    // This key also occurs in the "IDONEITA" set, but the two live in different rows, so saving
    // one certificate's choice leaves the other's unchanged.
    Opzione(u"informativa_privacy", m_informativaPrivacy);
    Opzione(u"ricorso_inidoneita", m_ricorsoInidoneita);
    Opzione(u"stampa_contratto_lavoro", m_contrattoLavoro);
    Opzione(u"mansioni_inerenti_controlli_tossicologici", m_mansioniTossicologici);
}

TR_Stampe_Spirometria_Opzioni::TR_Stampe_Spirometria_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"SPIROMETRIA"_qs);
    Opzione(u"stampa_immagine_wsp", m_immagineWsp);
}

} // namespace vorkan::records
