/*
 * Turns a flat list of bookmark names into a page layout: copies, inside them titled groups,
 * inside those pairs of caption and bookmark. ImpaginaCampi splits the names by their copy suffix,
 * Raggruppa deals each copy's names out to the groups that GruppoDi picks, and Didascalia words
 * the caption. Grouping and captions work on the name without its copy suffix, while the pair
 * keeps the full bookmark name. Everything is decided from the names alone, so neither a document
 * nor the database is read here. The only shared state is a handful of constant tables and regular
 * expressions built at first use.
 */
#include "documents/output/templates/impaginazionecampi.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vorkan::documents {

namespace {

// The captions the words of a name would not give well.
const QHash<QString, QString> &DidascalieProprie()
{
    // Keys are compared whole and with their case, after the copy suffix is gone. An entry that
    // itself ends in a digit, such as "ps2", is found before Didascalia tries to split the number
    // off, so its caption here wins over the one built from the name's words.
    static const QHash<QString, QString> d{
        // The letterhead's owner: the doctor, or the practice of several.
        {u"nomeDottore"_qs, u"Studio medico"_qs},
        {u"specializzazione"_qs, u"Specializzazione"_qs},
        {u"specializzazioneDottore"_qs, u"Specializzazione del medico"_qs},
        {u"specializzazione2Dottore"_qs, u"Seconda specializzazione del medico"_qs},
        {u"secondaRiga"_qs, u"Intestazione (seconda riga)"_qs},
        {u"intestazione"_qs, u"Intestazione"_qs},
        {u"emailDottore"_qs, u"E-mail del medico"_qs},
        {u"firma"_qs, u"Il medico competente"_qs},
        {u"firmaDottore"_qs, u"Firma del medico"_qs},
        {u"immagineFirmaDottore"_qs, u"Firma del medico (immagine)"_qs},
        {u"comuneStampa"_qs, u"Luogo"_qs},
        {u"dataStampa"_qs, u"Data"_qs},
        {u"luogo"_qs, u"Luogo"_qs},
        {u"data"_qs, u"Data"_qs},
        {u"nomeAzienda"_qs, u"Azienda"_qs},
        {u"ragioneSociale"_qs, u"Azienda"_qs},
        {u"aziendaRagioneSociale"_qs, u"Azienda"_qs},
        {u"indirizzoSedeLegale"_qs, u"Sede legale"_qs},
        {u"capSedeLegale"_qs, u"CAP"_qs},
        {u"cittaSedeLegale"_qs, u"Città"_qs},
        {u"provinciaSedeLegale"_qs, u"Provincia"_qs},
        {u"datiComuneSedeLegale"_qs, u"Comune della sede legale"_qs},
        {u"indirizzoCompletoSedeLegaleAzienda"_qs, u"Sede legale (indirizzo completo)"_qs},
        {u"partitaIva"_qs, u"Partita IVA"_qs},
        {u"tipoPartitaIva"_qs, u"Partita IVA o codice fiscale"_qs},
        {u"attivitaAzienda"_qs, u"Attività"_qs},
        {u"nomeStabilimento"_qs, u"Unità produttiva"_qs},
        {u"indirizzoStabilimento"_qs, u"Indirizzo dell'unità produttiva"_qs},
        {u"nomeEdIndirizzoStabilimento"_qs, u"Unità produttiva e indirizzo"_qs},
        {u"indirizzoStabilimentoSoloIndirizzo"_qs, u"Via dell'unità produttiva"_qs},
        {u"capStabilimento"_qs, u"CAP dell'unità produttiva"_qs},
        {u"cittaStabilimento"_qs, u"Città dell'unità produttiva"_qs},
        {u"provinciaStabilimento"_qs, u"Provincia dell'unità produttiva"_qs},
        {u"reparto"_qs, u"Reparto"_qs},
        {u"nomeReparto"_qs, u"Reparto"_qs},
        {u"repartoMansione"_qs, u"Reparto e mansione"_qs},
        {u"nominativoDipendente"_qs, u"Lavoratore"_qs},
        {u"cognomeDipendente"_qs, u"Cognome"_qs},
        {u"nomeDipendente"_qs, u"Nome"_qs},
        {u"sessoSigla"_qs, u"Sesso"_qs},
        {u"sessoDipendente"_qs, u"Sesso"_qs},
        {u"dataNascitaDipendente"_qs, u"Data di nascita"_qs},
        {u"comuneNascitaDipendente"_qs, u"Luogo di nascita"_qs},
        {u"provinciaNascitaDipendente"_qs, u"Provincia di nascita"_qs},
        {u"comuneProvinciaNascitaDipendente"_qs, u"Luogo di nascita"_qs},
        {u"codiceFiscale"_qs, u"Codice fiscale"_qs},
        {u"codiceFiscaleDipendente"_qs, u"Codice fiscale"_qs},
        {u"tipoCodiceFiscale"_qs, u"Codice fiscale o documento"_qs},
        {u"mansioneDipendente"_qs, u"Mansione"_qs},
        {u"mansioneDipendentePrincipale"_qs, u"Mansione principale"_qs},
        {u"mansioneDipendenteSecondarie"_qs, u"Mansioni secondarie"_qs},
        {u"dataAssunzione"_qs, u"Data di assunzione"_qs},
        {u"contrattoLavoro"_qs, u"Contratto di lavoro"_qs},
        {u"indirizzoDipendente"_qs, u"Indirizzo di residenza"_qs},
        {u"comuneResidenzaDipendente"_qs, u"Comune di residenza"_qs},
        {u"provinciaResidenzaDipendente"_qs, u"Provincia di residenza"_qs},
        {u"capResidenzaDipendente"_qs, u"CAP di residenza"_qs},
        {u"nazionalitaDipendente"_qs, u"Nazionalità"_qs},
        {u"dataUltimaVaccinazionaAntitetanica"_qs, u"Ultima vaccinazione antitetanica"_qs},
        {u"tipologiaVisitaMedica"_qs, u"Tipo di visita"_qs},
        {u"tipoVisita"_qs, u"Tipo di visita"_qs},
        {u"dataVisita"_qs, u"Data della visita"_qs},
        {u"dataVisitaMedica"_qs, u"Data della visita"_qs},
        {u"dataVisitaMedicaPrecedente"_qs, u"Visita precedente"_qs},
        {u"elencoRischi"_qs, u"Rischi"_qs},
        {u"elencoRischiInLinea"_qs, u"Rischi (in linea)"_qs},
        {u"dpi"_qs, u"DPI"_qs},
        {u"dispositiviProtezione"_qs, u"Dispositivi di protezione"_qs},
        {u"protocolloSanitarioVisita"_qs, u"Protocollo sanitario"_qs},
        {u"elencoAccertamenti"_qs, u"Accertamenti eseguiti"_qs},
        {u"esamiIntegrativiRichiesti"_qs, u"Esami integrativi richiesti"_qs},
        {u"esitoVisitaMedica"_qs, u"Giudizio di idoneità"_qs},
        {u"giudizioIdoneita"_qs, u"Giudizio di idoneità"_qs},
        // Written as the female wording expects them (" Idoneo " becomes " Idonea ").
        {u"IsIdoneoX"_qs, u"Idoneo"_qs},
        {u"IsIdoneoPrescrizioniLimitazioniX"_qs, u"Idoneo con prescrizioni o limitazioni"_qs},
        {u"IsNonIdoneoTemporaneamenteX"_qs, u"Non Idoneo temporaneamente"_qs},
        {u"IsNonIdoneoPermanentementeX"_qs, u"Non Idoneo permanentemente"_qs},
        {u"IsNonIdoneoX"_qs, u"Non Idoneo"_qs},
        {u"IsIdoneitaSospesaX"_qs, u"Idoneità sospesa"_qs},
        {u"dataFineIdoneitaTemporanea"_qs, u"Fino al"_qs},
        {u"dataEsitoIdoneita"_qs, u"Data del giudizio"_qs},
        {u"dataEspressioneGiudizio"_qs, u"Data di espressione del giudizio"_qs},
        {u"prescrizioniLimitazioniNote"_qs, u"Prescrizioni e limitazioni"_qs},
        {u"limitazioniMinorenni"_qs, u"Limitazioni per i minori"_qs},
        {u"idoneitaLavoroNotturno"_qs, u"Idoneità al lavoro notturno"_qs},
        {u"idoneitaTossicologico"_qs, u"Accertamento tossicologico"_qs},
        {u"scadenzaVisitaMedica"_qs, u"Prossima visita"_qs},
        {u"scadenzaPrecisaVisitaMedica"_qs, u"Prossima visita entro il"_qs},
        {u"periodicitaVisitaMedica"_qs, u"Periodicità"_qs},
        {u"scadenzaVisitaMedicaSuccessiva"_qs, u"Prossima visita"_qs},
        {u"riferimentiLegge"_qs, u"Riferimenti di legge"_qs},
        {u"noteVisita"_qs, u"Note"_qs},
        {u"dataTrasmissioneDatoreLavoro"_qs, u"Trasmesso al datore di lavoro"_qs},
        {u"mezzoTrasmissioneDatoreDiLavoro"_qs, u"Mezzo di trasmissione al datore di lavoro"_qs},
        {u"dataTrasmissioneDipendente"_qs, u"Consegnato al lavoratore"_qs},
        {u"mezzoTrasmissioneDipendente"_qs, u"Mezzo di consegna al lavoratore"_qs},
        {u"trasmissioneGiudizioIdoneita"_qs, u"Trasmissione del giudizio"_qs},
        {u"informazioniStampa"_qs, u"Informazioni di stampa"_qs},
        {u"informazioniDipendente"_qs, u"Dati del lavoratore"_qs},
        {u"datiDipendente"_qs, u"Generalità del lavoratore"_qs},
        {u"ulterioreDescrizioneMansione"_qs, u"Descrizione della mansione"_qs},
        {u"ultimiEsamiEffettuatiQuelm"_qs, u"Ultimi esami eseguiti"_qs},
        {u"noteFinaliVelmar"_qs, u"Note finali"_qs},
        {u"codiceFiscaleDottore"_qs, u"Codice fiscale del medico"_qs},
        {u"numeroIscrizioneRsmDottore"_qs, u"Iscrizione all'Ordine dei medici di San Marino"_qs},
        {u"partitaIvaAzienda"_qs, u"Partita IVA"_qs},
        {u"sedeLegaleAzienda"_qs, u"Sede legale"_qs},
        {u"sedeStabilimento"_qs, u"Unità produttiva"_qs},
        {u"dataSopralluogo"_qs, u"Data del sopralluogo"_qs},
        {u"dataSopalluogo2"_qs, u"Data del sopralluogo (2)"_qs},
        {u"luogoSopralluogo"_qs, u"Luoghi visitati"_qs},
        {u"testoSopralluogo"_qs, u"Esito del sopralluogo"_qs},
        {u"cicloProduttivo"_qs, u"Ciclo produttivo"_qs},
        // The medical record names the worker's and company's data the other way round.
        {u"dipendenteCognome"_qs, u"Cognome"_qs},
        {u"dipendenteNome"_qs, u"Nome"_qs},
        {u"dipendenteSesso"_qs, u"Sesso"_qs},
        {u"dipendenteComuneNascita"_qs, u"Luogo di nascita"_qs},
        {u"dipendenteDataNascita"_qs, u"Data di nascita"_qs},
        {u"dipendenteIndirizzo"_qs, u"Indirizzo"_qs},
        {u"dipendenteTelefono"_qs, u"Telefono"_qs},
        {u"dipendenteNazionalita"_qs, u"Nazionalità"_qs},
        {u"dipendenteCodiceFiscale"_qs, u"Codice fiscale"_qs},
        {u"dipendenteDocumentoIdentita"_qs, u"Documento d'identità"_qs},
        {u"dipendenteDataAssunzione"_qs, u"Data di assunzione"_qs},
        {u"anamnesiPatologicaDipendente"_qs, u"Anamnesi patologica"_qs},
        {u"aziendaUnitaProduttiva"_qs, u"Unità produttiva"_qs},
        {u"aziendaIndirizzo"_qs, u"Indirizzo"_qs},
        {u"aziendaAttivita"_qs, u"Attività"_qs},
        // The lifting index: each factor's choice, then its value.
        {u"cpValore"_qs, u"Età e sesso"_qs},
        {u"cpIndice"_qs, u"Costante di peso (kg)"_qs},
        {u"faValore"_qs, u"Altezza delle mani da terra"_qs},
        {u"faIndice"_qs, u"Fattore altezza"_qs},
        {u"fbValore"_qs, u"Dislocazione verticale"_qs},
        {u"fbIndice"_qs, u"Fattore dislocazione verticale"_qs},
        {u"fcValore"_qs, u"Distanza orizzontale"_qs},
        {u"fcIndice"_qs, u"Fattore orizzontale"_qs},
        {u"fdValore"_qs, u"Dislocazione angolare"_qs},
        {u"fdIndice"_qs, u"Fattore angolare"_qs},
        {u"feValore"_qs, u"Presa del carico"_qs},
        {u"feIndice"_qs, u"Fattore presa"_qs},
        {u"ffValore"_qs, u"Frequenza dei gesti"_qs},
        {u"ffIndice"_qs, u"Fattore frequenza"_qs},
        {u"ps1"_qs, u"Peso sollevato (kg)"_qs},
        {u"ps2"_qs, u"Peso sollevato (kg) (2)"_qs},
        {u"plr"_qs, u"Peso limite raccomandato (kg)"_qs},
        {u"is"_qs, u"Indice di sollevamento"_qs},
    };
    return d;
}

// Words a name abbreviates or writes without accents.
const QHash<QString, QString> &Parole()
{
    // Keys must be in lower case, because Didascalia lowers each word before it looks here. The
    // replacement goes into the caption as it stands, so "capDipendente" reads "CAP lavoratore"
    // with its capitals kept.
    static const QHash<QString, QString> p{
        {u"dx"_qs, u"destro"_qs},
        {u"sx"_qs, u"sinistro"_qs},
        {u"si"_qs, u"sì"_qs},
        {u"cap"_qs, u"CAP"_qs},
        {u"iva"_qs, u"IVA"_qs},
        {u"dpi"_qs, u"DPI"_qs},
        {u"nr"_qs, u"n."_qs},
        {u"eta"_qs, u"età"_qs},
        {u"citta"_qs, u"città"_qs},
        {u"attivita"_qs, u"attività"_qs},
        {u"idoneita"_qs, u"idoneità"_qs},
        {u"unita"_qs, u"unità"_qs},
        {u"nazionalita"_qs, u"nazionalità"_qs},
        {u"periodicita"_qs, u"periodicità"_qs},
        {u"invalidita"_qs, u"invalidità"_qs},
        {u"modalita"_qs, u"modalità"_qs},
        {u"motilita"_qs, u"motilità"_qs},
        {u"vm"_qs, u"visita medica"_qs},
        {u"upper"_qs, u"in maiuscolo"_qs},
        {u"full"_qs, u"tutto"_qs},
        {u"piu"_qs, u"più"_qs},
        {u"gg"_qs, u"giorni"_qs},
        {u"dl"_qs, u"datore di lavoro"_qs},
        {u"ri"_qs, u"radiazioni ionizzanti"_qs},
        {u"dipendente"_qs, u"lavoratore"_qs},
        {u"dottore"_qs, u"medico"_qs},
        {u"ab"_qs, u"binoculare"_qs},
        {u"odx"_qs, u"occhio destro"_qs},
        {u"osx"_qs, u"occhio sinistro"_qs},
    };
    return p;
}

// The visit's data in the order a certificate is read: the visit, its risks and exams, the
// judgement, the next visit, the notes; the others follow in their filler's order.
int Rango(const QString &nome)
{
    // The position in this list is the rank, so a name is moved on the page by moving it here.
    // Names are given without a copy suffix, as Raggruppa passes them.
    static const QStringList ordine{u"tipologiaVisitaMedica"_qs,
                                    u"tipoVisita"_qs,
                                    u"dataVisita"_qs,
                                    u"dataVisitaMedica"_qs,
                                    u"dataVisitaMedicaPrecedente"_qs,
                                    u"elencoRischi"_qs,
                                    u"dpi"_qs,
                                    u"dispositiviProtezione"_qs,
                                    u"protocolloSanitarioVisita"_qs,
                                    u"elencoAccertamenti"_qs,
                                    u"accertamentiIntegrativi"_qs,
                                    u"esamiIntegrativiRichiesti"_qs,
                                    u"ultimiEsamiEffettuatiQuelm"_qs,
                                    u"IsIdoneoX"_qs,
                                    u"IsIdoneoPrescrizioniLimitazioniX"_qs,
                                    u"IsNonIdoneoTemporaneamenteX"_qs,
                                    u"IsNonIdoneoPermanentementeX"_qs,
                                    u"IsNonIdoneoX"_qs,
                                    u"IsIdoneitaSospesaX"_qs,
                                    u"esitoVisitaMedica"_qs,
                                    u"giudizioIdoneita"_qs,
                                    u"prescrizioniLimitazioniNote"_qs,
                                    u"dataFineIdoneitaTemporanea"_qs,
                                    u"limitazioniMinorenni"_qs,
                                    u"idoneitaLavoroNotturno"_qs,
                                    u"idoneitaTossicologico"_qs,
                                    u"dataEsitoIdoneita"_qs,
                                    u"dataEspressioneGiudizio"_qs,
                                    u"scadenzaVisitaMedica"_qs,
                                    u"scadenzaPrecisaVisitaMedica"_qs,
                                    u"periodicitaVisitaMedica"_qs,
                                    u"noteVisita"_qs,
                                    u"riferimentiLegge"_qs};
    const qsizetype i = ordine.indexOf(nome);
    // A name that is not listed gets 33, one past the last rank (riferimentiLegge has 32), and so
    // falls behind the listed ones. All unlisted names share that rank, and the stable sort in
    // Raggruppa is what keeps them in their filler's order.
    return i < 0 ? int(ordine.size()) : int(i);
}


// The name without a trailing copy number ("cognomeDipendente2") or a form of writing it
// ("esitoVisitaMedicaUpper").
QString Radice(const QString &nome)
{
    // The pattern is tied to the end and takes off one ending only: "cognomeDipendente2Upper"
    // becomes "cognomeDipendente2", not "cognomeDipendente". The match starts as far left as it
    // can, so "FullUpper" goes as a whole and "_2" goes with its underscore.
    static const QRegularExpression forma(
        u"(\\d+|_\\d+|Upper|FullUpper|SoloData|InLinea|Continuo|SoloIndirizzo|Precisa|Minimale)$"_qs);
    QString r = nome;
    r.remove(forma);
    return r;
}

// The order on the page comes from the list in Raggruppa, not from these values. A new group needs
// a place in that list, a title in TitoloGruppo and a test in GruppoDi.
enum class Gruppo { Medico, Azienda, Lavoratore, Dati, Trasmissione, Firma, AltreForme };

// The first test that fits decides, so the order of the tests is part of the rule: many names hold
// the words of several groups. The list tutti holds the suffixless names of the same copy, so a
// repeat is judged within its own copy.
Gruppo GruppoDi(const QString &nome, const QStringList &tutti)
{
    // The word tests below use this lowered name. The "M_" and "I_" prefixes and the endings known
    // to Radice depend on case and are tested on the name as given.
    const QString n = nome.toLower();
    // A second layout's keys and the repeats of a value the page already has.
    if (nome.startsWith(u"M_"_qs) || nome.startsWith(u"I_"_qs))
        return Gruppo::AltreForme;
    // A repeat moves to the other forms only when the plain name is in the copy too.
    // "cognomeDipendente2" beside "cognomeDipendente" goes there; alone it is the first showing of
    // the surname and stays with the worker. A name that is nothing but an ending leaves an empty
    // root, which counts as no repeat.
    if (const QString radice = Radice(nome); radice != nome && !radice.isEmpty() && tutti.contains(radice))
        return Gruppo::AltreForme;
    // True when the lowered name contains at least one of the fragments, at whatever place. The
    // fragments must be written in lower case, or they could not match.
    const auto uno = [&](std::initializer_list<const char16_t *> parti) {
        return std::ranges::any_of(parti, [&](const char16_t *p) { return n.contains(QString::fromUtf16(p)); });
    };
    // "luogo" and "data" are compared whole: as fragments they would pull "luogoSopralluogo" and
    // "dataVisita" down to the signature. This test stands before the doctor's because
    // "immagineFirmaDottore" also contains "dottore".
    if (n.startsWith(u"firma"_qs)
        || uno({u"immaginefirma", u"comunestampa", u"datastampa", u"luogodata", u"giornooggi", u"meseoggi", u"annooggi",
                u"datistampa"})
        || n == u"luogo"_qs || n == u"data"_qs)
        return Gruppo::Firma;
    // Has to precede the company and the worker: "dataTrasmissioneDatoreLavoro" contains "datore"
    // and "mezzoTrasmissioneDipendente" contains "dipendente".
    if (uno({u"trasmissione", u"modalitainvio"}))
        return Gruppo::Trasmissione;
    // Keeps "anamnesiPatologicaDipendente" among the document's own data, where "dipendente" would
    // otherwise send it to the worker's.
    if (uno({u"medicocurante"}) || n.startsWith(u"anamnesi"_qs))
        return Gruppo::Dati;
    // Tested before the worker's words, since "nomeDottore" also contains "nome".
    if (uno({u"dottore", u"medico_competente", u"specializzazione", u"secondariga", u"intestazione"}))
        return Gruppo::Medico;
    // Tested before the worker's words for the same reason: "nomeAzienda" and "nomeStabilimento"
    // contain "nome".
    if (uno({u"azienda", u"ditta", u"sedelegale", u"stabilimento", u"ragionesociale", u"partitaiva", u"datore",
             u"ciclo", u"responsabile"}))
        return Gruppo::Azienda;
    // The broadest fragments come last. "nome" alone fits names of the doctor and of the company,
    // which have returned by now.
    if (uno({u"dipendente", u"cognome", u"nome", u"sesso", u"nascita", u"codicefiscale", u"mansione", u"reparto",
             u"assunzione", u"residenza", u"nazionalita", u"contratto", u"nominativo"}))
        return Gruppo::Lavoratore;
    // Names with none of the words above, such as "cpValore" or "plr", are the document's own
    // data.
    return Gruppo::Dati;
}

// Only the document's own data takes its heading from the caller; the other headings are fixed.
QString TitoloGruppo(Gruppo g, const QString &titoloDati)
{
    // There is no default case, so a compiler that checks switches over enums can point at a group
    // added without a title.
    switch (g) {
    case Gruppo::Medico:
        return u"Medico competente"_qs;
    case Gruppo::Azienda:
        return u"Azienda"_qs;
    case Gruppo::Lavoratore:
        return u"Lavoratore"_qs;
    case Gruppo::Dati:
        return titoloDati;
    case Gruppo::Trasmissione:
        return u"Trasmissione del giudizio"_qs;
    case Gruppo::Firma:
        return u"Luogo, data e firma"_qs;
    case Gruppo::AltreForme:
        return u"Gli stessi dati in altre forme"_qs;
    }
    return {};
}

// With giudizio the judgement's data in the order a certificate is read, else in the
// filler's (a record's history before its examination and judgement).
QList<GruppoCampi> Raggruppa(const QStringList &nomi, const QString &titoloDati, bool giudizio)
{
    // The order of the groups on the page. Each name belongs to exactly one group, so going
    // through the list once per group places every name once.
    constexpr Gruppo ordine[] = {Gruppo::Medico,       Gruppo::Azienda, Gruppo::Lavoratore, Gruppo::Dati,
                                 Gruppo::Trasmissione, Gruppo::Firma,   Gruppo::AltreForme};
    // Runs parallel to nomi: position i in both is the same bookmark, here without its suffix.
    // Groups, ranks and captions are taken from this list, the bookmark itself from nomi.
    QStringList radici; // the names as a copy's suffix leaves them
    for (const QString &n : nomi)
        radici << QString(n).remove(SuffissoCopia());
    // Without a surname of its own, the employee's "name" is the whole of it.
    const bool nomeCompleto = !radici.contains(u"cognomeDipendente"_qs);
    QList<GruppoCampi> gruppi;
    for (const Gruppo g : ordine) {
        // Positions are collected rather than names, so that after sorting both lists can still be
        // read for the same bookmark.
        QList<qsizetype> indici;
        for (qsizetype i = 0; i < nomi.size(); ++i)
            if (GruppoDi(radici[i], radici) == g)
                indici << i;
        // The sort must be stable: names with equal rank, among them all the unlisted ones, have
        // to stay in the order in which the filler gave them.
        if (giudizio)
            std::ranges::stable_sort(indici, {}, [&](qsizetype i) { return Rango(radici[i]); });
        GruppoCampi gruppo{TitoloGruppo(g, titoloDati), {}, g == Gruppo::AltreForme};
        // For "cognomeDipendente_CI" the pair is "Cognome" and "cognomeDipendente_CI": the caption
        // hides the copy, the bookmark still names it.
        for (const qsizetype i : indici)
            gruppo.campi.append({Didascalia(radici[i], nomeCompleto), nomi[i]});
        // A group without fields is dropped, so no heading stands over nothing.
        if (!gruppo.campi.isEmpty())
            gruppi.append(gruppo);
    }
    return gruppi;
}

} // namespace

// Goes from the most specific source to the most general: the caption of the whole name, the
// caption of the name without its trailing number, then a caption put together from the name's
// words. The copy suffix is removed here as well, so a caller may pass the name with or without
// it.
QString Didascalia(const QString &segnalibro, bool nomeCompleto)
{
    const QString nome = QString(segnalibro).remove(SuffissoCopia());
    // The full-name case is tested before the table, which would answer "Nome" for it. As the
    // lambda also serves the numbered form, "nomeDipendente2" reads "Lavoratore (2)" when
    // nomeCompleto is set.
    const auto propria = [&](const QString &n) -> QString {
        if (nomeCompleto && n == u"nomeDipendente"_qs)
            return u"Lavoratore"_qs;
        return DidascalieProprie().value(n);
    };
    if (const QString d = propria(nome); !d.isEmpty())
        return d;
    // A repeat of a captioned value reads as that value.
    QString numero;
    QString base = nome;
    static const QRegularExpression cifre(u"_?(\\d+)$"_qs);
    // "cognomeDipendente2" gives number "2" and base "cognomeDipendente", hence "Cognome (2)"; an
    // underscore before the number is dropped with it. The test on capturedStart leaves a name
    // made only of digits whole, since its base would be empty.
    if (const QRegularExpressionMatch m = cifre.match(nome); m.hasMatch() && m.capturedStart() > 0) {
        numero = m.captured(1);
        base = nome.left(m.capturedStart());
        if (const QString d = propria(base); !d.isEmpty())
            return d + u" ("_qs + numero + u')';
    }
    // The words of the name: camel case and underscores, acronyms kept.
    static const QRegularExpression parola(u"[A-Z]{2,}[0-9]*(?![a-z])|[A-Z]?[a-z]+|[0-9]+|[A-Z]"_qs);
    // The alternatives of the pattern are tried in order, capitals first. In "IDDipendente" the
    // run of capitals gives back its last letter, because a small letter follows it, so the words
    // are "ID" and "Dipendente" and the caption is "ID lavoratore". Underscores match no
    // alternative and merely separate words.
    QStringList parole;
    for (auto it = parola.globalMatch(base); it.hasNext();) {
        const QString p = it.next().captured();
        // Two or more capitals keep their form, a single one is lowered: "noteRX" reads "Note RX",
        // "noteA" reads "Note a".
        const bool sigla = p.size() > 1 && p == p.toUpper() && !p.front().isDigit();
        const QString minuscola = p.toLower();
        // The word table is asked before the acronym rule, so "DX" becomes "destro" instead of
        // staying in capitals.
        if (const auto trovata = Parole().find(minuscola); trovata != Parole().end())
            parole << *trovata;
        else
            parole << (sigla ? p : minuscola);
    }
    QString testo = parole.join(u' ');
    // Only the first letter of the caption is raised. A first word that begins with a capital,
    // such as "CAP", is left alone.
    if (!testo.isEmpty() && testo.front().isLower())
        testo[0] = testo.front().toUpper();
    // The number split off above comes back when the base had no caption of its own:
    // "esameVisivo2" reads "Esame visivo (2)".
    if (!numero.isEmpty())
        testo += u" ("_qs + numero + u')';
    // When no word was gathered, the name without its copy suffix serves as its own caption.
    return testo.isEmpty() ? nome : testo;
}

// The lists suffissi and nomi are parallel, one position per copy. Position 0 is kept for the
// names without a suffix wherever they stand in the input, so the main copy comes out first.
QList<CopiaCampi> ImpaginaCampi(const QStringList &segnalibri, const QString &titoloDati, bool certificato)
{
    // The copies in the order their suffixes first appear; the unsuffixed names are the first.
    QStringList suffissi{QString()};
    // Starts with one empty list, the partner of the empty suffix at position 0. The two lists
    // must grow together, as they do below.
    QList<QStringList> nomi{{}};
    for (const QString &s : segnalibri) {
        // A name without a suffix gives a null string, which equals the empty first entry, so it
        // lands at position 0. Different suffixes are different copies: "_CI" and "_CI1" do not
        // share one.
        const QString suffisso = SuffissoCopia().match(s).captured();
        qsizetype i = suffissi.indexOf(suffisso);
        if (i < 0) {
            suffissi << suffisso;
            nomi.append(QStringList());
            i = suffissi.size() - 1;
        }
        nomi[i] << s;
    }
    QList<CopiaCampi> copie;
    for (qsizetype i = 0; i < suffissi.size(); ++i) {
        // When every name has a suffix, position 0 is empty and gives no copy, but it still counts
        // in suffissi.size() for the titles below.
        if (nomi[i].isEmpty())
            continue;
        QString titolo;
        // A single copy stays untitled. A certificate with exactly two copies names its
        // recipients; in the other cases the first has no title and the rest are numbered from 1,
        // so the plain names, "_CI1" and "_CI2" give no title, "copia 1" and "copia 2".
        if (suffissi.size() > 1) {
            if (certificato && suffissi.size() == 2)
                titolo = i == 0 ? u"Copia per il datore di lavoro"_qs : u"Copia per il lavoratore"_qs;
            else if (i > 0)
                titolo = u"Giudizio di idoneità - copia "_qs + QString::number(i);
        }
        // A copy after the first is laid out as a judgement whatever the document is: it gets the
        // visit's heading and the certificate's reading order even when certificato is false. The
        // first copy keeps the caller's heading.
        copie.append(
            {titolo,
             Raggruppa(nomi[i], i > 0 ? u"Visita e giudizio di idoneità"_qs : titoloDati, certificato || i > 0)});
    }
    return copie;
}

// Returned by reference because the header only declares the class; the object is static and
// outlives its callers.
const QRegularExpression &SuffissoCopia()
{
    // At most one digit may follow "_CI", and the suffix must end the name. A name ending in
    // "_CI12" does not match and is taken for one of the main copy.
    static const QRegularExpression r(u"(_CI\\d?|_AC|_ASA)$"_qs);
    return r;
}

} // namespace vorkan::documents
