/*
 * Holds the table of document kinds and answers from it which kinds to offer, under what title,
 * and in what order. A list request turns a bit set of categories into kinds through TipoOfferto,
 * captions each one with GetTitoloDocumento and sorts by caption; OrdinaTipiDocumento can then
 * rearrange that result by a stored order. The functions that depend on the practice exist in two
 * forms: the short one reads the settings and builds a switch context, and the long one works on
 * those passed in, so one reading serves a whole list. Rules refer to kinds by number, so a table
 * row must keep its position.
 */
#include "core/identity/catalogodocumenti.h"

#include "core/base/personalizzazionistudio.h"
#include "core/db/database.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/registro.h"

#include <algorithm>

namespace vorkan::core {

// One entry per line, numbered: the document kinds are looked up by these numbers.
// clang-format off
const std::array<TRec_DocumentoAttivazione, NumeroTipiDocumento + 1> CatalogoDocumenti = {{
    {u"", u"", u"", 0, false}, // empty
    {u"Documento generico", u"", u"DOCUMENTO GENERICO", 5, true}, // 1
    {u"Relazione", u"RELAZIONE SANITARIA", u"RELAZIONE SANITARIA", 1, true}, // 2
    {u"Protocollo sanitario", u"PROTOCOLLO SANITARIO", u"PROTOCOLLO SANITARIO", 1, true}, // 3
    {u"Fattura", u"FATTURA", u"FATTURA", 1, true}, // 4
    {u"Scheda informativa aziendale", u"SCHEDA INFORMATIVA AZIENDALE", u"SCHEDA INFORMATIVA AZIENDALE", 2, true}, // 5
    {u"Incarico Medico", u"LETTERA DI NOMINA DEL MEDICO COMPETENTE", u"LETTERA DI NOMINA DEL MEDICO COMPETENTE", 1, true}, // 6
    {u"Autocertificazione Titoli", u"AUTOCERTIFICAZIONE TITOLI E REQUISITI", u"AUTOCERTIFICAZIONE TITOLI E REQUISITI", 1, true}, // 7
    {u"Idoneità (T.U. 81/2008)", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 6, true}, // 8
    {u"Cartella frontespizio (T.U. 81/2008)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA FRONTESPIZIO", 6, true}, // 9
    {u"Cartella (T.U. 81/2008)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA SANITARIA E DI RISCHIO", 6, true}, // 10
    {u"Spirometria", u"SPIROMETRIA", u"SPIROMETRIA", 8, true}, // 11
    {u"Audiometria", u"AUDIOMETRIA", u"AUDIOMETRIA", 7, true}, // 12
    {u"Idoneità per visite generiche", u"CERTIFICATO DI IDONEITA'", u"IDONEITA' PER VISITE GENERICHE", 5, true}, // 13
    {u"Copertina cartella sanitaria", u"CARTELLA SANITARIA E DI RISCHIO", u"COPERTINA CARTELLA SANITARIA", 6, true}, // 14
    {u"Elenco dipendenti (Azienda)", u"ELENCO DIPENDENTI (AZIENDA)", u"ELENCO DIPENDENTI (AZIENDA)", 4, false}, // 15
    {u"Elenco dipendenti (Reparto)", u"ELENCO DIPENDENTI (REPARTO)", u"ELENCO DIPENDENTI (REPARTO)", 4, false}, // 16
    {u"Organigramma aziendale", u"ORGANIGRAMMA AZIENDALE", u"ORGANIGRAMMA AZIENDALE", 1, true}, // 17
    {u"Comunicazione medico curante", u"COMUNICAZIONE MEDICO CURANTE", u"comunicazione medico curante", 6, true}, // 18
    {u"Stampa Titmus", u"TITMUS", u"TITMUS", 9, true}, // 19
    {u"Stampa Test Droghe 1° Liv.", u"TEST TOSSICOLOGICO DI 1° LIVELLO", u"TEST TOSSICOLOGICO DI 1° LIVELLO", 10, true}, // 20
    {u"Flessibilità astensione obblig. maternità", u"CERTIFICAZIONE SULLA FLESSIBILITA' DELL'ASTENSIONE OBBLIGATORIA IN CASO DI MATERNITA'", u"CERTIFICAZIONE  MATERNITA'", 6, true}, // 21
    {u"Flessibilità astensione obblig. maternità (FINO AL PARTO)", u"CERTIFICAZIONE SULLA FLESSIBILITA' DELL'ASTENSIONE OBBLIGATORIA IN CASO DI MATERNITA'", u"CERTIFICAZIONE  MATERNITA' FINO PARTO", 6, true}, // 22
    {u"Conservazione cartella per cessazione incarico", u"CONSERVAZIONE DELLA CARTELLA SANITARIA E DI RISCHIO", u"CONSERVAZIONE DELLA CARTELLA (CESSAZIONE INCARICO)", 6, true}, // 23
    {u"Conservazione cartella per cess. attività/risol. rapp. lavoro", u"CONSERVAZIONE DELLA CARTELLA SANITARIA E DI RISCHIO", u"CONSERVAZIONE DELLA CARTELLA (CESS ATTIVITA' O RIS RAPPORTO)", 6, true}, // 24
    {u"Verbale prelievo liquidi biologici", u"VERBALE PRELIEVO LIQUIDI BIOLOGICI", u"VERBALE PRELIEVO LIQUIDI BIOLOGICI", 11, true}, // 25
    {u"Elenco Aziende", u"ELENCO AZIENDE", u"ELENCO AZIENDE", 1, false}, // 26
    {u"Elenco Aziende del Dottore", u"ELENCO AZIENDE DOTTORE", u"ELENCO AZIENDE DOTTORE", 1, false}, // 27
    {u"Malattia Professionale - Certificato INAIL", u"CERTIFICATO MALATTIA PROFESSIONALE INAIL", u"CERTIFICATO MALATTIA PROFESSIONALE INAIL", 6, true}, // 28
    {u"Audit", u"AUDIT", u"AUDIT", 12, true}, // 29
    {u"Audit-C", u"AUDIT-C", u"AUDIT C", 13, true}, // 30
    {u"[Stampa Multipla] Idoneità (T.U. 81/2008)", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 1, true}, // 31
    {u"[Stampa Multipla] Cartella (T.U. 81/2008)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA SANITARIA E DI RISCHIO", 1, true}, // 32
    {u"Malattia Professionale - Denuncia", u"DENUNCIA MALATTIA PROFESSIONALE", u"DENUNCIA MALATTIA PROFESSIONALE", 6, true}, // 33
    {u"Elenco dipendenti invalidi (Azienda)", u"ELENCO DIPENDENTI INVALIDI", u"ELENCO DIPENDENTI INVALIDI", 4, false}, // 34
    {u"Visita Medica Identificazione Sostanze Stupefacenti", u"VISITA MEDICA IDENTIFICAZIONE SOSTANZE STUPEFACENTI", u"VIS MED IDENTIFICAZIONE SOSTANZE STUPEFACENTI", 14, true}, // 35
    {u"Questionario Disturbi Nasali", u"QUESTIONARIO DISTURBI NASALI", u"QUESTIONARIO DISTURBI NASALI", 15, true}, // 36
    {u"Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA SANITARIA E DI RISCHIO", 6, true}, // 37
    {u"Idoneita (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 1]", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 6, true}, // 38
    {u"[Stampa Multipla] Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA SANITARIA E DI RISCHIO", 1, true}, // 39
    {u"[Stampa Multipla] Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 1]", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 1, true}, // 40
    {u"Comunicazione di non presentazione alla visita medica", u"COMUNICAZIONE DI NON PRESENTAZIONE", u"COMUNICAZIONE DI NON PRESENTAZIONE", 5, true}, // 41
    {u"Esami integrativi + Giudizio idoneità (per Cartella)", u"", u"ESAMI INTEGRATIVI E GIUDIZIO DI IDONEITA", 6, true}, // 42
    {u"Cartella frontespizio (T.U. 81/2008) - formato A3", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA FRONTESPIZIO A3", 6, true}, // 43
    {u"Giudizio idoneità (per Certificato Idoneità)", u"", u"GIUDIZIO IDONEITA", 6, true}, // 44
    {u"Relazione Sanitaria (nuova)", u"", u"RELAZIONE SANITARIA", 1, true}, // 45
    {u"Elenco spirometrie", u"", u"ELENCO SPIROMETRIE", 8, true}, // 46
    {u"Relazione Sanitaria Velmar", u"", u"RELAZIONE SANITARIA", 1, true}, // 47
    {u"[Comunicazione] Avviso appuntamento dottore", u"", u"AVVISO APPUNTAMENTO DOTTORE", 1, true}, // 48
    {u"[Comunicazione] Convocazione in studio", u"", u"CONVOCAZIONE IN STUDIO", 1, true}, // 49
    {u"[Comunicazione] Cambio medico", u"", u"CAMBIO MEDICO", 1, true}, // 50
    {u"[Comunicazione] Primo appuntamento nuova azienda", u"", u"PRIMO APPUNTAMENTO NUOVA AZIENDA", 1, true}, // 51
    {u"[Comunicazione] Avviso appuntamento infermiere", u"", u"AVVISO APPUNTAMENTO INFERMIERE", 1, true}, // 52
    {u"[Comunicazione] Multipla", u"", u"MULTIPLA", 1, true}, // 53
    {u"Tesserino antitetanica", u"", u"TESSERINO ANTITETANICA", 6, true}, // 54
    {u"Stampa Visiotest", u"VISIOTEST", u"VISIOTEST", 16, true}, // 55
    {u"Protocollo sanitario (Repubblica San Marino)", u"PROTOCOLLO SANITARIO", u"PROTOCOLLO SANITARIO", 1, true}, // 56
    {u"Richiesta esami integrativi", u"RICHIESTA ESAMI INTEGRATIVI", u"RICHIESTA ESAMI INTEGRATIVI", 6, true}, // 57
    {u"Elenco visite/esami effettuati", u"ELENCO VISITE/ESAMI EFFETTUATI", u"ELENCO VISITE ESAMI EFFETTUATI", 1, true}, // 58
    {u"Modulo di consegna documentazione", u"MODULO CONSEGNA DOCUMENTAZIONE", u"MODULO CONSEGNA DOCUMENTAZIONE", 1, true}, // 59
    {u"Sopralluogo", u"SOPRALLUOGO", u"SOPRALLUOGO", 1, true}, // 60
    {u"Protocollo sanitario (nuovo - con griglia)", u"", u"PROTOCOLLO SANITARIO", 1, true}, // 61
    {u"[Stampa multipla] Cartella frontespizio (T.U. 81/2008)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA FRONTESPIZIO", 1, true}, // 62
    {u"Questionario Vdt", u"QUESTIONARIO VDT", u"QUESTIONARIO VDT", 17, true}, // 63
    {u"Elenco vaccinazioni antitetanica", u"", u"ELENCO VACCINAZIONI ANTITETANICA", 1, true}, // 64
    {u"[Stampa multipla] Cartella frontespizio (T.U. 81/2008) - form. A3", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA FRONTESPIZIO A3", 1, true}, // 65
    {u"Idoneità Dolvisa", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 6, true}, // 66
    {u"Questionario Rachide", u"QUESTIONARIO RACHIDE", u"QUESTIONARIO RACHIDE", 18, true}, // 67
    {u"[Comunicazione] Comunicazione generica all'azienda", u"COMUNICAZIONE AZIENDA", u"comunicazione generica azienda", 1, true}, // 68
    {u"Verbale di prelievo e consenso informato", u"VERBALE DI PRELIEVO E CONSENSO INFORMATO", u"VERBALE DI PRELIEVO E CONSENSO INFORMATO", 10, true}, // 69
    {u"Questionario Arti Superiori", u"QUESTIONARIO ARTI SUPERIORI", u"QUESTIONARIO ARTI SUPERIORI", 19, true}, // 70
    {u"Informativa Firma Elettronica Avanzata", u"INFORMATIVA FIRMA ELETTRONICA AVANZATA", u"INFORMATIVA FIRMA ELETTRONICA AVANZATA", 5, true}, // 71
    {u"Cartella con Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012)", u"CARTELLA CON IDONEITA'", u"CARTELLA CON IDONEITA'", 6, true}, // 72
    {u"NON Idoneità (San Marino)", u"NON IDONEITA", u"NON IDONEITA", 6, true}, // 73
    {u"Cartella con Idoneità con Audit C (T.U. 81/2008 - Decreto 9 Luglio 2012)", u"CARTELLA CON IDONEITA' CON AUDIT", u"CARTELLA CON IDONEITA' CON AUDIT", 6, true}, // 74
    {u"Informativa lavoro minorile", u"INFORMATIVA LAVORO MINORILE", u"INFORMATIVA LAVORO MINORILE", 6, true}, // 75
    {u"Unisci documenti dipendenti", u"UNISCI DOCUMENTI DIPENDENTI", u"UNISCI DOCUMENTI DIPENDENTI", 1, false}, // 76
    {u"Elenco dipendenti", u"ELENCO DIPENDENTI", u"ELENCO DIPENDENTI", 1, false}, // 77
    {u"Avviso dipendenti assenti alla visita medica", u"AVVISO DIPENDENTI ASSENTI ALLA VISITA MEDICA", u"AVVISO DIPENDENTI ASSENTI ALLA VISITA MEDICA", 1, true}, // 78
    {u"Elenco vaccinazioni (diverse da antitetanica)", u"", u"ELENCO VACCINAZIONI", 1, true}, // 79
    {u"Questionario Vdt con Valutazione Ergoftalmologica", u"", u"QUESTIONARIO VDT CON VALUTAZIONE ERGOFTALMOLOGICA", 17, true}, // 80
    {u"Visita e questionario addetti gestione emergenze", u"", u"VISITA E QUESTIONARIO ADDETTI GESTIONE EMERGENZE", 20, true}, // 81
    {u"Audiometria e Scheda Audiologica", u"", u"AUDIOMETRIA E SCHEDA AUDIOLOGICA", 7, true}, // 82
    {u"Vestibolare", u"", u"VESTIBOLARE", 21, true}, // 83
    {u"Niosh (Calcolo peso limite sollevabile raccomandato)", u"", u"CALCOLO NIOSH", 4, true}, // 84
    {u"Fattura (da prototipo)", u"FATTURA", u"FATTURA", 1, true}, // 85
    {u"Questionario Lavoro Notturno", u"QUESTIONARIO LAVORO NOTTURNO", u"QUESTIONARIO LAVORO NOTTURNO", 22, false}, // 86
    {u"Questionario App. Muscolo-Scheletrico", u"QUESTIONARIO APPARATO MUSCOLO SCHELETRICO", u"QUESTIONARIO APPARATO MUSCOLO SCHELETRICO", 23, false}, // 87
    {u"[Stampa Multipla] Cartella (T.U. 81/2008 - Decreto 9 Luglio 2012)", u"CARTELLA SANITARIA E DI RISCHIO", u"CARTELLA SANITARIA E DI RISCHIO", 4, true}, // 88
    {u"Parere addetti Primo Soccorso e Antincendio", u"PARERE ADDETTO PRIMO SOCCORSO E ANTICENDIO", u"Parere addetti Primo Soccorso e Antincendio", 6, true}, // 89
    {u"Spirometria (nuova)", u"SPIROMETRIA", u"SPIROMETRIA", 8, true}, // 90
    {u"Informativa privacy GDPR 2016/679", u"Informativa privacy GDPR 2016 679", u"Informativa privacy GDPR 2016 679", 6, true}, // 91
    {u"Matrice West", u"MATRICE WEST", u"MATRICE WEST", 24, false}, // 92
    {u"Sonno Osas", u"SONNO OSAS", u"SONNO OSAS", 25, false}, // 93
    {u"[Stampa Multipla] Informativa privacy GDPR 2016/679", u"Informativa privacy GDPR 2016 679", u"Informativa privacy GDPR 2016 679", 1, true}, // 94
    {u"Questionario Rachide Ridotto (Tosvani)", u"QUESTIONARIO RACHIDE RIDOTTO", u"QUESTIONARIO RACHIDE RIDOTTO", 18, true}, // 95
    {u"Determinanti della Salute", u"DETERMINATI DELLA SALUTE", u"DETERMINANTI DELLA SALUTE", 1, true}, // 96
    {u"Rientro da trasferta", u"RIENTRO DA TRASFERTA", u"RIENTRO DA TRASFERTA", 26, false}, // 97
    {u"Questionario CECA", u"QUESTIONARIO CECA", u"QUESTIONARIO CECA", 27, false}, // 98
    {u"Giudizio di idoneità droghe", u"GIUDIZIO IDONEITA' DROGHE", u"GIUDIZIO IDONEITA DROGHE", 10, false}, // 99
    {u"Lavoratori Sensibili", u"LAVORATORI SENSIBILI", u"LAVORATORI SENSIBILI", 1, true}, // 100
    {u"Idoneità Covid", u"GIUDIZIO IDONEITA' COVID", u"GIUDIZIO IDONEITA COVID", 28, false}, // 101
    {u"Verbale prelievo consenso informato Test Covid", u"VERBALE PRELIEVO E CONSENSO INFORMATO TEST COVID", u"VERBALE PRELIEVO E CONSENSO INFORMATO TEST COVID", 28, false}, // 102
    {u"Idoneità [PROROGA]", u"IDONEITA PROPOROGA", u"IDONEITA PROROGA", 6, false}, // 103
    {u"[Stampa Multipla] Spirometria", u"SPIROMETRIA", u"SPIROMETRIA", 1, true}, // 104
    {u"[Stampa Multipla] Audiometria", u"AUDIOMETRIA", u"AUDIOMETRIA", 1, true}, // 105
    {u"[Stampa Multipla] Titmus", u"TITMUS", u"TITMUS", 1, true}, // 106
    {u"[Stampa Multipla] Visiotest", u"VISIOTEST", u"VISIOTEST", 1, true}, // 107
    {u"Referto Covid Test Antigenico", u"REFERTO COVID TEST ANTIGENICO", u"REFERTO COVID TEST ANTIGENICO", 29, false}, // 108
    {u"Verbale prelievo consenso informato Covid Test Antigenico", u"VERBALE PRELIEVO E CONSENSO INFORMATO COVID TEST ANTIGENICO", u"VERBALE PRELIEVO E CONSENSO INFORMATO COVID TEST ANTIGENICO", 29, false}, // 109
    {u"Certificato idoneità con droghe ed alcol", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 6, true}, // 110
    {u"Certificato idoneità con alcol", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA'", 6, true}, // 111
    {u"Informativa privacy GDPR 2016/679", u"Informativa privacy GDPR 2016 679", u"Informativa privacy GDPR 2016 679", 4, true}, // 112
    {u"Modulo di firma ricevuta idoneità", u"MODULO FIRMA RICEVUTA IDONEITA'", u"MODULO FIRMA RICEVUTA IDONEITA'", 1, true}, // 113
    {u"Idoneita (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 2]", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA' MODELLO 2", 6, true}, // 114
    {u"[Stampa Multipla] Idoneità (T.U. 81/2008 - Decreto 9 Luglio 2012) [modello 2]", u"CERTIFICATO DI IDONEITA'", u"CERTIFICATO DI IDONEITA' MODELLO 2", 1, true}, // 115
    {u"Preventivo", u"PREVENTIVO", u"PREVENTIVO", 31, true}, // 116
    {u"Maternità interdizione anticipata", u"MATERNITA' INTERDIZIONE ANTICIPATA", u"MATERNITA' INTERDIZIONE ANTICIPATA", 6, true}, // 117
    {u"Cartella Radiazioni Ionizzanti", u"CARTELLA RADIAZIONI IONIZZANTI", u"CARTELLA RADIAZIONI IONIZZANTI", 6, true}, // 118
}};
// clang-format on

namespace {

using I = Interruttore;

// Guards the table lookup as well as the meaning: a negative kind cast to size_t would become a
// huge index. Row 0 is refused here, whereas GetCategoriaDocumento and UsaPrototipoBase accept it.
bool IsTipo(int tipo) { return tipo >= 1 && tipo <= NumeroTipiDocumento; }

// Concerns kind 4 alone; the other invoice, kind 85, keeps its table texts whatever the switch
// says. The kind is tested first, so the switch is evaluated only when it can matter.
bool AvvisoParcella(int tipo, ContestoInterruttori &contesto)
{
    return tipo == 4 && contesto.Valuta(I::ClienteAvvisoParcella);
}

// Kinds offered only to the installations of their condition.
bool IsTipoRiservato(int tipo)
{
    // This list and the cases of CondizioneRiservato must hold the same kinds. A kind added only
    // here would never be offered, because the other switch answers false by default; a kind added
    // only there would be offered to everybody, because its condition would never be asked.
    switch (tipo) {
    case 42:
    case 44:
    case 47:
    case 53:
    case 66:
    case 73:
    case 74:
    case 77:
    case 89:
    case 95:
    case 99:
    case 110:
    case 111:
        return true;
    default:
        return false;
    }
}

// Tells whether this installation may see a reserved kind. TipoOfferto calls it only after
// IsTipoRiservato has said yes and the category has matched, so a true result here is not enough
// on its own to put a kind in a list.
bool CondizioneRiservato(int tipo, const PersonalizzazioniDocumenti &p, ContestoInterruttori &c)
{
    // Kinds that share a case appear and disappear together, for example 42 with 44 and 110 with
    // 111. Kind 73 differs from the others in that it follows a flag of the practice settings and
    // not a switch.
    switch (tipo) {
    case 42:
    case 44:
        return c.Valuta(I::ClienteGiudiziIdoneitaSeparati);
    case 66:
        return c.Valuta(I::ClienteIdoneitaPropria);
    case 47:
        return c.Valuta(I::ClienteRelazioneSanitariaPropria);
    case 53:
        return c.Valuta(I::ClienteComunicazioneMultipla);
    case 89:
        return c.Valuta(I::ClienteParereAddettiEmergenze);
    case 99:
        return c.Valuta(I::ClienteDrovena);
    case 110:
    case 111:
        return c.Valuta(I::ClienteMorvella);
    case 74:
    case 77:
    case 95:
        return c.Valuta(I::ClienteTosvaniVescolla);
    case 73:
        return p.sanMarino;
    default:
        return false;
    }
}

// Categories 5, 7 and 9 to 19: the generic documents and most exam modules.
bool IsCategoriaModulo(int n) { return n == 5 || n == 7 || (n >= 9 && n <= 19); }

// The kind to add for kind k asked under category n, or 0.
int TipoOfferto(int k, int n, bool tosvaniVescolla, const PersonalizzazioniDocumenti &p, ContestoInterruttori &c)
{
    // Has to come before the early return for this customer further down. Kind 13 is of category 5
    // and no other rule gives it under category 6, while kind 71 would otherwise reach category 6
    // only through a rule that this customer skips.
    if (tosvaniVescolla && n == 6 && (k == 13 || k == 71))
        return k;
    // The two spirometry kinds are alternatives, and both values of k give the one the settings
    // choose. With spirometriaDaPrototipo set, k = 11 under category 8 already returns 90, and k =
    // 90 returns 90 again, which the caller drops as a duplicate. Returning here also keeps the
    // plain category match below from offering both.
    if (k == 11 || k == 90)
        return n == 8 ? (p.spirometriaDaPrototipo ? 90 : 11) : 0;
    // The normal case, in which a kind is offered under its own category. Kind 5 is left out, and
    // since no other rule names it, it never enters a list even though it has a category and a
    // caption.
    if (CatalogoDocumenti[size_t(k)].Categoria == n && k != 5) {
        if (!IsTipoRiservato(k))
            return k;
        // A reserved kind whose condition fails goes on to the rules below, but none of them names
        // a reserved kind, so it ends at 0. A new rule below that did name one would bypass its
        // condition.
        if (CondizioneRiservato(k, p, c))
            return k;
    }
    // The extra offers below are not made to this customer, who gets the category matches and the
    // two kinds granted at the top. Kind 41, for instance, remains under its own category 5 but
    // does not appear under category 6.
    if (tosvaniVescolla)
        return 0;
    // From here on, kinds of category 5 are also offered elsewhere. Kinds 1 and 71 are added to
    // category 6.
    if (n == 6 && (k == 1 || k == 71))
        return k;
    // Kind 41 reaches the widest set: category 6 and the module categories. Under category 5 it
    // has already been returned by the category match.
    if ((n == 6 || IsCategoriaModulo(n)) && k == 41)
        return k;
    // Kinds 13 and 71 go to the module categories. For example k = 13 asked under n = 7 fails the
    // category match, since 5 is not 7, and is returned here; under n = 8 it matches nothing and
    // gives 0.
    if (IsCategoriaModulo(n) && (k == 13 || k == 71))
        return k;
    // 0 can serve as "not offered" because the caller's kinds start at 1.
    return 0;
}

} // namespace

// Copies the four settings into a plain value, so that a caller building many titles reads them
// once and they stay the same throughout the work. The defaults of the struct stand when there is
// no settings object.
PersonalizzazioniDocumenti LeggiPersonalizzazioniDocumenti()
{
    PersonalizzazioniDocumenti p;
    if (const PersonalizzazioniStudio *s = GetPersonalizzazioniStudio()) {
        p.titoloSopralluogo = s->GetTIT_SOPR();
        p.titoloProtocolloSanitario = s->GetTIT_PRO_SAN();
        p.spirometriaDaPrototipo = s->GetSTM_SPIRO_PROTOTIPO();
        p.sanMarino = s->GetIS_RSM();
    }
    return p;
}

// Reads the settings and creates a new switch context on each call. Code that needs titles for
// many kinds should read them once and call the longer form, as ElencaTipiDocumento does.
QString GetTitoloDocumento(int tipo, bool menu, bool titolo, int tipoVisita, bool titoloFile)
{
    const PersonalizzazioniDocumenti p = LeggiPersonalizzazioniDocumenti();
    ContestoInterruttori contesto;
    return GetTitoloDocumento(tipo, menu, titolo, tipoVisita, titoloFile, p, contesto);
}

// The flags have a fixed precedence: menu wins over titolo, and titolo over titoloFile. Within the
// heading and file-name part, the special cases are tested before the table, so the order of the
// tests decides which text a kind gets.
QString GetTitoloDocumento(int tipo, bool menu, bool titolo, int tipoVisita, bool titoloFile,
                           const PersonalizzazioniDocumenti &p, ContestoInterruttori &contesto)
{
    if (!IsTipo(tipo))
        return {};
    const TRec_DocumentoAttivazione &d = CatalogoDocumenti[size_t(tipo)];
    // The menu branch always returns, so tipoVisita has no effect on a caption. Kinds 10 and 37
    // therefore keep their table captions here, and the practice's own title for kind 3 is not
    // used either.
    if (menu) {
        if (AvvisoParcella(tipo, contesto))
            return u"Avviso parcella"_qs;
        if (tipo == 5 && !p.titoloSopralluogo.isEmpty())
            return p.titoloSopralluogo;
        // fromUtf16 without a length reads up to the terminating zero, so a table text must be a
        // zero-terminated literal and never a null pointer.
        return QString::fromUtf16(d.VoceMenu);
    }
    if (!titolo && !titoloFile)
        return {};
    // For these two kinds the visit type replaces both the heading and the file-name title, and
    // their table texts are not a fallback. Kind 37 with tipoVisita 1 gives the preventive
    // heading, with 2 or 3 the plain one, and with 0 an empty string, although its row does hold a
    // title.
    if (tipo == 10 || tipo == 37) {
        if (tipoVisita == 1)
            return u"VISITA MEDICA PREVENTIVA"_qs;
        if (tipoVisita == 2 || tipoVisita == 3)
            return u"VISITA MEDICA"_qs;
        return {};
    }
    // The practice's own titles serve the heading and the file name alike, without distinguishing
    // the two flags.
    if (tipo == 5 && !p.titoloSopralluogo.isEmpty())
        return p.titoloSopralluogo;
    // Only kind 3 takes this title; the other health protocols, kinds 56 and 61, keep the texts of
    // their rows.
    if (tipo == 3 && !p.titoloProtocolloSanitario.isEmpty())
        return p.titoloProtocolloSanitario;
    if (AvvisoParcella(tipo, contesto))
        return u"AVVISO PARCELLA"_qs;
    // An empty heading is returned as it is, with no fall back to the file title. Kind 1 gives an
    // empty string for titolo, and "DOCUMENTO GENERICO" only when titoloFile is set without
    // titolo.
    return QString::fromUtf16(titolo ? d.Titolo : d.TitoloFile);
}

// Uses one settings value and one switch context for the whole list, so its captions and its
// choice of kinds rest on the same data.
void ElencaTipiDocumento(quint32 categorie, QList<VoceTipoDocumento> &elenco)
{
    const PersonalizzazioniDocumenti p = LeggiPersonalizzazioniDocumenti();
    ContestoInterruttori contesto;
    ElencaTipiDocumento(categorie, elenco, p, contesto);
}

// Tries each kind against each requested category and collects what TipoOfferto returns, then
// sorts. The outer loop runs over kinds, so before the sort the entries follow the kind numbers,
// apart from kind 90 taking the place of 11. With no bit set, the list comes back empty.
void ElencaTipiDocumento(quint32 categorie, QList<VoceTipoDocumento> &elenco, const PersonalizzazioniDocumenti &p,
                         ContestoInterruttori &contesto)
{
    elenco.clear();
    const bool tosvaniVescolla = contesto.Valuta(I::ClienteTosvaniVescolla);
    // Marks the kinds already added. It is needed because several categories can offer the same
    // kind: with bits 5 and 6 set (value 96), kind 41 comes first from category 5 and again from
    // category 6.
    std::array<bool, NumeroTipiDocumento + 1> presente{};
    std::array<int, 32> richieste{};
    int numeroRichieste = 0;
    // Unpacks the bit set once into ascending category numbers, so 96 gives 5 and 6. The array has
    // room for all 32 bits, and the shifted 1 is unsigned so that bit 31 is well defined.
    for (int n = 0; n < 32; ++n) {
        if (categorie & (quint32(1) << n))
            richieste[size_t(numeroRichieste++)] = n;
    }
    for (int k = 1; k <= NumeroTipiDocumento; ++k) {
        for (int r = 0; r < numeroRichieste; ++r) {
            const int n = richieste[size_t(r)];
            // The returned kind may differ from k, as with the spirometry pair, so everything
            // below must use tipo and not k.
            const int tipo = TipoOfferto(k, n, tosvaniVescolla, p, contesto);
            if (tipo == 0 || presente[size_t(tipo)])
                continue;
            // The list of a doctor's companies needs either several doctors or its own switch. The
            // switch is evaluated only for kind 27 and only when there is a single doctor.
            if (tipo == 27 && !contesto.Impostazioni().PiuDottori() && !contesto.Valuta(I::ClienteElencoAziendeDottore))
                continue;
            presente[size_t(tipo)] = true;
            // The caption is the final one, including the practice's own wording, so the sort
            // below places the entry by what the user reads.
            elenco.append({GetTitoloDocumento(tipo, true, false, 0, false, p, contesto), tipo});
        }
    }
    // Stability matters because captions repeat: kinds 91 and 112 share one, as do 39 and 88, and
    // the lower number stays first. The comparison goes by character code and not by locale, so
    // "Idoneita (" sorts before "Idoneità (".
    std::stable_sort(elenco.begin(), elenco.end(), [](const VoceTipoDocumento &a, const VoceTipoDocumento &b) {
        return a.voce.compare(b.voce, Qt::CaseInsensitive) < 0;
    });
}

// Works in two passes: the stored numbers pick their entries, then whatever was not picked is
// added from the end. With kinds 8, 10, 11, 12 offered and the order "11;8", the result is 11, 8,
// 12, 10.
QList<VoceTipoDocumento> OrdinaTipiDocumento(const QList<VoceTipoDocumento> &offerti, const QString &ordine)
{
    // Only a blank order keeps the list as it is. An order with text but no usable number, such as
    // ";", picks nothing, and the second pass then returns the whole list reversed.
    if (ordine.trimmed().isEmpty())
        return offerti;
    QList<VoceTipoDocumento> ordinati;
    QList<int> elencati;
    for (const QString &parte : ordine.split(u';')) {
        bool numero = false;
        const int tipo = parte.trimmed().toInt(&numero);
        // Skips parts that are not numbers, including the empty part after a trailing ";", and
        // numbers already placed, so a repeated number keeps its first position.
        if (!numero || elencati.contains(tipo))
            continue;
        // A stored kind that is no longer offered finds no match and is dropped silently. It is
        // not recorded in elencati either, which changes nothing because the second pass looks
        // only at offered kinds.
        for (const VoceTipoDocumento &o : offerti) {
            if (o.tipo == tipo) {
                ordinati.append(o);
                elencati.append(tipo);
                break;
            }
        }
    }
    // Kinds offered since the order was stored follow it, the list read backwards.
    for (auto o = offerti.crbegin(); o != offerti.crend(); ++o) {
        // Relies on the first pass having recorded each kind it placed; without this test those
        // entries would appear twice.
        if (!elencati.contains(o->tipo))
            ordinati.append(*o);
    }
    return ordinati;
}

// Accepts kind 0, whose empty row also gives 0. A result of 0 therefore means "no category",
// although as a bit position 0 is valid for ElencaTipiDocumento.
int GetCategoriaDocumento(int tipo)
{
    return tipo >= 0 && tipo <= NumeroTipiDocumento ? CatalogoDocumenti[size_t(tipo)].Categoria : 0;
}

// The range test must stay to the left of the lookup, since it is what keeps the index inside the
// table.
bool UsaPrototipoBase(int tipo)
{
    return tipo >= 0 && tipo <= NumeroTipiDocumento && CatalogoDocumenti[size_t(tipo)].UsaPrototipoBase;
}

} // namespace vorkan::core
