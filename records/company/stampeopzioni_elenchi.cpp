/*
 * Links the stored text keys of the option sets to the member variables that hold their values.
 * Every constructor here passes the database to TR_Stampe_Opzioni, gives the set its name and then
 * hands over pairs of key and member; the reading itself is left to the base class. The invoice
 * set alone steps into that reading, to settle one flag for stored sets that lack its key. The
 * strings are the tie to stored data: a member may be renamed freely, while a changed key or set
 * name no longer matches what is already stored.
 */
#include "records/company/stampeopzioni_elenchi.h"

namespace vorkan::records {

using core::Database;

// The in-class defaults of the members are in place before this body runs, so the pairs refer to
// initialised variables. A new option needs its member, its accessors and a line here.
TR_Stampe_Fattura_Opzioni::TR_Stampe_Fattura_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"FATTURA"_qs);
    Opzione(u"fattura_da_data", m_fatturaDaData);
    Opzione(u"fattura_a_data", m_fatturaAData);
    Opzione(u"esente_iva", m_esenteIva);
    Opzione(u"bollo_emittente", m_bolloEmittente);
    Opzione(u"modalita_pagamento", m_modalitaPagamento);
    Opzione(u"sommario_visite_effettuate", m_sommarioVisiteEffettuate);
    Opzione(u"sommario_visite_effettuate_by_dipendente", m_sommarioVisiteEffettuateByDipendente);
    Opzione(u"sommario_visite_solo_nomi_dipendente", m_sommarioVisiteSoloNomiDipendente);
    Opzione(u"elabora_vaccinazioni", m_elaboraVaccinazioni);
    Opzione(u"fattura_stampa_data_odierna", m_fatturaStampaDataOdierna);
    // The address goes in wrapped as a TriStato, which marks the int as a three-way choice; a bare
    // int, as used for the years further down, would be registered as an ordinary number.
    Opzione(u"ancora_da_fatturare", TriStato{&m_ancoraDaFatturare});
    // LeggiOpzioni spells out this key again. The two texts have to stay identical, or the test
    // there would find no value in any stored set and force the flag to true.
    Opzione(u"conteggia_sopralluoghi", m_conteggiaSopralluoghi);
}

// Corrects one flag after the normal read. With other keys stored but not this one, the flag
// becomes true; with a non-empty value stored, the value read by the base stands; with nothing
// stored at all, the flag is left alone.
void TR_Stampe_Fattura_Opzioni::LeggiOpzioni()
{
    // The base read goes first: the test below looks at the options it has loaded, and the
    // correction must have the last word on the member.
    TR_Stampe_Opzioni::LeggiOpzioni();
    // Inspections were always invoiced before the key existed: a stored set without it
    // keeps counting them. A set never stored starts false like every other key.
    if (!GetOpzioni().isEmpty() && LeggiValore(u"conteggia_sopralluoghi"_qs).isEmpty())
        m_conteggiaSopralluoghi = true;
}

TR_Stampe_Incarico_Medico_Opzioni::TR_Stampe_Incarico_Medico_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"INCARICO MEDICO"_qs);
    Opzione(u"elenco_incarichi_attivita", m_elencoIncarichiAttivita);
    Opzione(u"sede_invece_stab_princ", m_sedeInveceStabPrinc);
}

TR_Stampe_Protocollo_Opzioni::TR_Stampe_Protocollo_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"PROTOCOLLO"_qs);
    // Three separate flags, not one choice: nothing in this class clears one when another is set.
    Opzione(u"base_pss_reparti", m_basePssReparti);
    Opzione(u"base_visite_effettuate", m_baseVisiteEffettuate);
    Opzione(u"base_pss_ultima_visita_medica", m_basePssUltimaVisitaMedica);
    Opzione(u"anno_protocollo", m_annoProtocollo);
    Opzione(u"da_data_protocollo", m_daDataProtocollo);
    Opzione(u"a_data_protocollo", m_aDataProtocollo);
    Opzione(u"premessa_sopralluogo", m_premessaSopralluogo);
    Opzione(u"stampa_attivita", m_stampaAttivita);
    Opzione(u"stampa_anno_intestazione_protocollo", m_stampaAnnoIntestazioneProtocollo);
    Opzione(u"stampa_responsabilita_azienda", m_stampaResponsabilitaAzienda);
    Opzione(u"stampa_promemoria_visita_fine_rapporto", m_stampaPromemoriaVisitaFineRapporto);
    Opzione(u"non_stampare_reparto_licenziati", m_nonStampareRepartoLicenziati);
    Opzione(u"non_stampare_nr_dip_vicino_mansione", m_nonStampareNrDipVicinoMansione);
}

TR_Stampe_Relazione_Opzioni::TR_Stampe_Relazione_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"RELAZIONE"_qs);
    Opzione(u"anno_relazione", m_annoRelazione);
    Opzione(u"da_data_relazione", m_daDataRelazione);
    Opzione(u"a_data_relazione", m_aDataRelazione);
    Opzione(u"dati_generali_azienda", m_datiGeneraliAzienda);
    Opzione(u"anzianita_media_lavorativa", m_anzianitaMediaLavorativa);
    Opzione(u"no_presenza_stati_morbosi", m_noPresenzaStatiMorbosi);
    Opzione(u"nominativi_dipendenti_idonei_non_idonei", m_nominativiDipendentiIdoneiNonIdonei);
    Opzione(u"rischi", m_rischi);
    // Stored sets are looked up by this exact spelling, so it has to stay even if the member is
    // renamed.
    Opzione(u"riepoligo_patologie", m_riepoligoPatologie);
    // Worded positively, while the protocol set has non_stampare_reparto_licenziati: a value
    // carried from one set to the other has to be inverted.
    Opzione(u"reparto_licenziati", m_repartoLicenziati);
    Opzione(u"infortuni_malpro_assenze", m_infortuniMalproAssenze);
    Opzione(u"nominativi_dipendenti_attivi", m_nominativiDipendentiAttivi);
    Opzione(u"stampa_vaccinazioni", m_stampaVaccinazioni);
    Opzione(u"stampa_pres_limit", m_stampaPresLimit);
    Opzione(u"non_stampare_reparti_mansioni", m_nonStampareRepartiMansioni);
}

TR_Stampe_Sopralluogo_Opzioni::TR_Stampe_Sopralluogo_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"SOPRALLUOGO"_qs);
    Opzione(u"stampa_anno_intestazione", m_stampaAnnoIntestazione);
}

TR_Stampe_Elenco_Dipendenti_Opzioni::TR_Stampe_Elenco_Dipendenti_Opzioni(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"ELENCO DIPENDENTI"_qs);
    Opzione(u"solo_dip_attivi", m_soloDipAttivi);
    Opzione(u"solo_dip_pre_lim", m_soloDipPreLim);
    Opzione(u"da_data_visita", m_daDataVisita);
    Opzione(u"a_data_visita", m_aDataVisita);
    Opzione(u"cod_esame", m_codEsame);
    Opzione(u"stampa_rischi", m_stampaRischi);
    Opzione(u"stampa_pss", m_stampaPss);
    Opzione(u"stampa_cont_lav", m_stampaContLav);
    Opzione(u"stampa_vis_eff", m_stampaVisEff);
    Opzione(u"stampa_not_ult_vis", m_stampaNotUltVis);
    Opzione(u"stampa_ult_inf_man", m_stampaUltInfMan);
    Opzione(u"stampa_invalidita", m_stampaInvalidita);
    Opzione(u"stampa_tipo_visita_medica", m_stampaTipoVisitaMedica);
    Opzione(u"groupby_stab_rep", m_groupbyStabRep);
    Opzione(u"stampa_ido_dip_non_att", m_stampaIdoDipNonAtt);
    Opzione(u"elimina_col_man_ult_vis", m_eliminaColManUltVis);
    Opzione(u"stampa_prescrizioni_limitazioni", m_stampaPrescrizioniLimitazioni);
}

TR_Stampe_Vis_Med_Ordine::TR_Stampe_Vis_Med_Ordine(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"VISITA MEDICA ORDINE STAMPE"_qs);
    // The whole order is one text value; it is neither split nor checked on the way in.
    Opzione(u"visita_medica_ordine", m_visitaMedicaOrdine);
}

TR_Stampe_Azienda_Ordine::TR_Stampe_Azienda_Ordine(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"AZIENDA ORDINE STAMPE"_qs);
    Opzione(u"azienda_ordine", m_aziendaOrdine);
}

TR_Stampe_Esportazione_Azienda::TR_Stampe_Esportazione_Azienda(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"ESPORTA AZIENDE"_qs);
    Opzione(u"esporta_prototipi_immagini", m_esportaPrototipiImmagini);
}

TR_Esporta_Invia_Cartella::TR_Esporta_Invia_Cartella(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"ESPORTA CARTELLE"_qs);
    Opzione(u"crea_zip", m_creaZip);
    // Registers a bool, so what is kept under this key is a yes or no and not a password.
    Opzione(u"password_zip", m_passwordZip);
    Opzione(u"copia_desktop", m_copiaDesktop);
    Opzione(u"invia_email", m_inviaEmail);
    Opzione(u"invia_email_separata", m_inviaEmailSeparata);
    Opzione(u"aggiorna_data_consegna", m_aggiornaDataConsegna);
}

} // namespace vorkan::records
