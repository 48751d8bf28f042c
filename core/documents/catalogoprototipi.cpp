/*
 * Holds the table of the templates and turns an entry, a name or a report name into the search for
 * a file. The table is built once, on first use, from a fixed list plus the quick-print layouts,
 * and is read-only afterwards. Lookups by name go through VoceCatalogo, which needs the format as
 * well as the name; the entry found then gives the file name that is passed to the one-argument
 * CercaPrototipo. Names outside the table are refused by the lookup that takes a format, while the
 * layout and practice lookups can still search for them by file name.
 */
#include "core/documents/catalogoprototipi.h"

#include "core/codes/stampeveloci.h"
#include "core/files/servizifile.h"

#include <QFileInfo>
#include <QHash>

namespace vorkan::core {

namespace {

using F = FormatoPrototipo;
// One-letter names for the subjects keep each row of the table on one line. They are local to this
// source file.
constexpr auto A = SoggettoPrototipo::Azienda;
constexpr auto D = SoggettoPrototipo::Dipendente;
constexpr auto C = SoggettoPrototipo::Cartella;
constexpr auto I = SoggettoPrototipo::Idoneita;
constexpr auto E = SoggettoPrototipo::Esame;
constexpr auto M = SoggettoPrototipo::MalattiaProfessionale;

// Builds the whole table. CatalogoPrototipi() is its one caller, so the layout list is read a
// single time and later changes to it would not show in the catalogue.
QList<VocePrototipo> Crea()
{
    // Each row gives name, format, document kinds, subject and predefinito; a row that omits the
    // last value keeps it true. The name is the file's base name, spaces, underscores and spelling
    // included, so editing one changes which file is searched for. Neither name nor kind
    // identifies a row alone: documento_base appears as Word and as Writer, and kind 85 belongs to
    // both fattura and fattura_Velmar.
    QList<VocePrototipo> v{
        // Letterheads.
        {u"documento_base"_qs, F::Word, {65}, A},
        {u"documento_base"_qs, F::Writer, {65}, A},
        {u"documento_base_multiple"_qs, F::Word, {65}, A},
        {u"documento_base_mutiple_A3"_qs, F::Word, {65}, A},
        // Records and certificates.
        {u"certificato_idoneita"_qs, F::Word, {38, 40, 88}, I},
        {u"certificato_idoneita_2"_qs, F::Word, {114, 115}, I},
        {u"proroga idoneita"_qs, F::Word, {103}, I},
        {u"cartella_sanitaria_visita_preventiva"_qs, F::Word, {37, 39}, C},
        {u"cartella_sanitaria_visita_periodica"_qs, F::Word, {37, 39}, C},
        {u"cartella_sanitaria_visita_preventiva_radiazioni_ionizzanti"_qs, F::Word, {118}, C},
        {u"cartella_sanitaria_visita_periodica_radiazioni_ionizzanti"_qs, F::Word, {118}, C},
        {u"cartella_sanitaria_visita_preventiva_con_idoneita"_qs, F::Word, {72}, C},
        {u"cartella_sanitaria_visita_periodica_con_idoneita"_qs, F::Word, {72}, C},
        {u"cartella_sanitaria_frontespizio_A3"_qs, F::Word, {43}, C},
        // Visit documents.
        {u"comunicazione medico curante"_qs, F::Word, {18}, D},
        {u"astensione maternita"_qs, F::Word, {21}, D},
        {u"astensione maternita fino parto"_qs, F::Word, {22}, D},
        {u"maternita interdizione anticipata"_qs, F::Word, {117}, D},
        {u"informativa firma elettronica avanzata"_qs, F::Word, {71}, D},
        {u"informativa lavoro minorile"_qs, F::Word, {75}, D},
        {u"tesserino antitetanica"_qs, F::Word, {54}, D},
        {u"richiesta esami integrativi"_qs, F::Word, {57}, D},
        {u"audiometria e scheda audiologica"_qs, F::Word, {82, 105}, D},
        {u"spirometria"_qs, F::Word, {90, 104}, D},
        {u"informativa GDPR 2016 679 per dipendenti"_qs, F::Word, {91, 94, 112}, D},
        {u"questionario matrice di west"_qs, F::Word, {92}, D},
        {u"questionario sonnolenza diurna e rischio OSAS"_qs, F::Word, {93}, D},
        {u"rientro da trasferta"_qs, F::Word, {97}, D},
        {u"questionario ceca"_qs, F::Word, {98}, D},
        {u"idoneita covid"_qs, F::Word, {101}, D},
        {u"verbale prelievo consenso informato test covid"_qs, F::Word, {102}, D},
        {u"referto covid test antigenico"_qs, F::Word, {108}, D},
        {u"verbale prelievo consenso informato covid test antigenico"_qs, F::Word, {109}, D},
        // Exam rows.
        {u"titmus"_qs, F::Word, {19, 106}, E},
        {u"visiotest"_qs, F::Word, {55, 107}, E},
        {u"rachide"_qs, F::Word, {67}, E},
        {u"questionario_disturbi_nasali"_qs, F::Word, {36}, E},
        {u"audit"_qs, F::Word, {29}, E},
        {u"audit_c"_qs, F::Word, {30}, E},
        {u"test_droghe_primo_livello"_qs, F::Word, {20}, E},
        {u"vis_med_iden_sost_stup"_qs, F::Word, {35}, E},
        {u"verbale prelievo consenso informato"_qs, F::Word, {69}, E},
        {u"questionario arti superiori"_qs, F::Word, {70}, E},
        {u"questionario_vdt"_qs, F::Word, {63}, E},
        {u"questionario_vdt_val_ergoftalmologica"_qs, F::Word, {80}, E},
        {u"visita_questionario_addetti_gestione_emergenze"_qs, F::Word, {81}, E},
        {u"vestibolare"_qs, F::Word, {83}, E},
        {u"questionario lavoro notturno"_qs, F::Word, {86}, E},
        {u"questionario apparato muscolo scheletrico"_qs, F::Word, {87}, E},
        {u"certificato_malattia_professionale"_qs, F::Word, {28}, M},
        {u"denuncia_malattia_professionale"_qs, F::Word, {33}, D},
        {u"niosh"_qs, F::Word, {84}, E},
        // Company documents.
        {u"incarico medico"_qs, F::Word, {6}, A},
        {u"protocollo sanitario rsm"_qs, F::Word, {56}, A},
        {u"protocollo_sanitario"_qs, F::Word, {61}, A},
        {u"avviso_appuntamento_dottore"_qs, F::Word, {48}, A},
        {u"convocazione_in_studio"_qs, F::Word, {49}, A},
        {u"cambio_medico"_qs, F::Word, {50}, A},
        {u"primo_appuntamento_nuova_azienda"_qs, F::Word, {51}, A},
        {u"avviso_appuntamento_infermiere"_qs, F::Word, {52}, A},
        {u"comunicazione generica azienda"_qs, F::Word, {68}, A},
        {u"avviso dipendenti assenti a visita medica"_qs, F::Word, {78}, A},
        {u"documento_organigramma"_qs, F::Word, {17}, A},
        {u"sopralluogo"_qs, F::Word, {60}, A},
        {u"relazione_sanitaria"_qs, F::Word, {45}, A},
        {u"modulo_consegna"_qs, F::Word, {59}, A},
        {u"modulo_firma_ricevuta_idoneita"_qs, F::Word, {113}, A},
        {u"determinanti salute"_qs, F::Word, {96}, A},
        {u"fattura"_qs, F::Word, {85}, A},
        {u"fatturaBorveda"_qs, F::Word, {4}, A},
        {u"preventivo"_qs, F::Word, {116}, A},
        // The client-specific kinds (IsTipoRiservato): those practices keep their own.
        {u"relazione_sanitaria_Velmar"_qs, F::Word, {47}, A, false},
        {u"multiplaCMI"_qs, F::Word, {53}, A, false},
        {u"certificato non idoneita rsm"_qs, F::Word, {73}, I, false},
        {u"cartella_sanitaria_visita_preventiva_con_idoneita_con_audit_c"_qs, F::Word, {74}, C, false},
        {u"cartella_sanitaria_visita_periodica_con_idoneita_con_audit_c"_qs, F::Word, {74}, C, false},
        {u"parere addetti primo soccorso antincendio"_qs, F::Word, {89}, D, false},
        {u"giudizio idoneita droghe"_qs, F::Word, {99}, I, false},
        {u"certificato idoneita con droghe e alcol"_qs, F::Word, {110}, I, false},
        {u"certificato idoneita con alcol"_qs, F::Word, {111}, I, false},
        {u"esami_integrativi_giudizio_idoneita"_qs, F::Word, {42}, C, false},
        {u"giudizio_idoneita"_qs, F::Word, {44}, I, false},
        {u"certificato_idoneita_dolvisa"_qs, F::Word, {66}, I, false},
        {u"rachide ridotto"_qs, F::Word, {95}, E, false},
        // The clients' own commands: the ECG report from pictures, the consent of the visits
        // of the deadlines, the invoice track of the health body.
        {u"ecg da immagini"_qs, F::Word, {}, D, false},
        {u"consenso visite Vernaqua"_qs, F::Word, {}, A, false},
        {u"TRACCIATO FATTURE 626"_qs, F::Foglio, {}, A, false},
        {u"documento_base_Tressavio"_qs, F::Word, {}, A, false},
        {u"fattura_Velmar"_qs, F::Foglio, {85}, A, false},
        // The San Marino anonymous health report (IS_RSM): the practice's workbook and its
        // official form.
        {u"relazione_anonima_sanitaria_rsm"_qs, F::Foglio, {}, A, false},
        {u"relazione_anonima_sanitaria_rsm"_qs, F::Pdf, {}, A, false},
        // Spreadsheets.
        {u"elenco spirometrie"_qs, F::Foglio, {46}, A},
        {u"elenco vaccinazioni antitetanica"_qs, F::Foglio, {64}, A},
        {u"elenco vaccinazioni"_qs, F::Foglio, {79}, A},
        {u"schema_allegato_3b_2016"_qs, F::Foglio, {}, A},
        {u"schema_allegato_3b_2012"_qs, F::Foglio, {}, A},
        // E-mails.
        {u"InvioEmailDipendente"_qs, F::Email, {}, D},
        {u"InvioEmailDipendente"_qs, F::Html, {}, D},
        {u"InvioEmailAzienda"_qs, F::Email, {}, A},
        {u"InvioEmailAzienda"_qs, F::Html, {}, A},
        {u"RichiestaPianificazioneSorveglianzaSanitaria"_qs, F::Email, {}, A},
        {u"RichiestaPianificazioneSorveglianzaSanitaria-Copia"_qs, F::Email, {}, A},
        {u"InvioEmailDipendenteCartella"_qs, F::Html, {}, D},
        {u"InvioEmailDipendenteIstruzioniCartella"_qs, F::Html, {}, D},
        // The forms page.
        {u"testomodulistica"_qs, F::Pagina, {}, A},
    };
    // The quick-print layouts, under the names their table gives.
    for (const QString &layout : ElencoLayoutStampeVeloci())
        v.append({QFileInfo(layout).completeBaseName(), F::Layout, {}, D});
    // The layouts come last, with no document kinds, the Dipendente subject and predefinito true.
    // VoceCatalogo returns the first match, so a layout repeated in the list would be reached only
    // through its first entry.
    return v;
}

} // namespace

// Joins the base name and the suffix of the format, without any folder: "spirometria" as Word
// gives "spirometria.docx". The suffix is fixed here; the practice's choice of document extension
// enters only in CercaPrototipo.
QString VocePrototipo::File() const
{
    // There is no default branch, so a compiler that checks enum switches can point out a format
    // added without its suffix. Layout shares the branch of Html, both being ".html" files.
    switch (formato) {
    case F::Word: return nome + u".docx"_qs;
    case F::Writer: return nome + u".odt"_qs;
    case F::Foglio: return nome + u".xlsx"_qs;
    case F::Email: return nome + u".eml"_qs;
    case F::Layout:
    case F::Html: return nome + u".html"_qs;
    case F::Pagina: return nome + u".htm"_qs;
    case F::Pdf: return nome + u".pdf"_qs;
    }
    // Reached only with a value outside the enumeration; the name then goes back without a suffix.
    return nome;
}

// Only the Pagina format lives in the forms folder. The result is a bare folder name, with no base
// path and no separator, which the caller has to add.
QString VocePrototipo::Cartella() const
{
    return formato == F::Pagina ? u"modulistica"_qs : u"prototipi"_qs;
}

// Makes a heading from the file name in three steps: underscores become spaces, known words get
// their accents or capitals, and the first letter is raised. "certificato_idoneita_2" becomes
// "Certificato idoneità 2" and "audit_c" becomes "AUDIT C". The file name itself is not changed.
QString VocePrototipo::Titolo() const
{
    // The forms page is the practice's forms, whatever its file is called.
    if (formato == F::Pagina)
        return u"Modulistica"_qs;
    // The file names go without accents and in lower case; the heading is read.
    static const QHash<QString, QString> parole{
        {u"idoneita"_qs, u"idoneità"_qs}, {u"maternita"_qs, u"maternità"_qs}, {u"rsm"_qs, u"RSM"_qs},
        {u"covid"_qs, u"COVID"_qs},       {u"vdt"_qs, u"VDT"_qs},             {u"niosh"_qs, u"NIOSH"_qs},
        {u"ceca"_qs, u"CECA"_qs},         {u"audit"_qs, u"AUDIT"_qs},         {u"c"_qs, u"C"_qs},
    };
    // replace() works in place, so it is given a copy: nome must stay as it is for the file
    // lookups. Splitting on spaces afterwards handles names written with underscores and names
    // written with spaces alike.
    QStringList t = QString(nome).replace(u'_', u' ').split(u' ');
    // Whole words are matched, case included, and a word not in the table stays as it is. This is
    // why "c" can be listed: it touches the lone letter of "audit_c" and no letter inside another
    // word. A new entry must be in lower case, as the file names write it.
    for (QString &parola : t)
        parola = parole.value(parola, parola);
    QString titolo = t.join(u' ');
    // An empty name gives an empty heading, which has no first character to raise.
    if (!titolo.isEmpty())
        titolo[0] = titolo[0].toUpper();
    return titolo;
}

const QList<VocePrototipo> &CatalogoPrototipi()
{
    // Built at the first call, and C++ guarantees that this happens once even when several threads
    // arrive together. Being const, the list does not move its elements, so the pointers that
    // VoceCatalogo hands out stay valid while the catalogue lives.
    static const QList<VocePrototipo> catalogo = Crea();
    return catalogo;
}

// Compares the format exactly and the name without regard to case, so "Spirometria" finds
// "spirometria". The name must come without a suffix: "spirometria.docx" matches nothing. The
// pointer belongs to the catalogue and must not be deleted; callers have to test it for nullptr.
const VocePrototipo *VoceCatalogo(const QString &nome, FormatoPrototipo formato)
{
    for (const VocePrototipo &v : CatalogoPrototipi())
        if (v.formato == formato && v.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// Turns an entry into a file name and leaves the search to the one-argument CercaPrototipo.
// tipoOutput counts for Word entries only.
EsitoPrototipo CercaPrototipo(const VocePrototipo &voce, int tipoOutput)
{
    // A Word entry does not use File(), whose suffix is always ".docx": the extension follows the
    // requested output. A Writer entry goes the other way and keeps its ".odt" whatever tipoOutput
    // says.
    if (voce.formato == F::Word)
        return CercaPrototipo(voce.nome + GetEstensioneDocumento(tipoOutput));
    return CercaPrototipo(voce.File());
}

EsitoPrototipo CercaPrototipo(const QString &nome, FormatoPrototipo formato, int tipoOutput)
{
    // The entry's own spelling of the name is used from here on, not the caller's, which may
    // differ in case.
    if (const VocePrototipo *voce = VoceCatalogo(nome, formato))
        return CercaPrototipo(*voce, tipoOutput);
    // Nothing is searched for on disk here: the result carries only the message, with the name as
    // the caller wrote it, so that a missing catalogue row can be told from a missing file.
    EsitoPrototipo e;
    e.errore = u"Il prototipo \""_qs + nome + u"\" non è tra i prototipi del programma."_qs;
    return e;
}

// Goes through the catalogue first, so that the file is asked for as the entry spells it, and
// falls back on the file name when no Layout entry has that base name.
EsitoPrototipo CercaLayoutVeloce(const QString &fileReport)
{
    const QString file = GetFileLayoutStampaVeloce(fileReport);
    // completeBaseName() drops the folder and the last suffix only, the same cut that Crea() makes
    // on the layout list, so both sides compare equal names.
    const VocePrototipo *voce = VoceCatalogo(QFileInfo(file).completeBaseName(), F::Layout);
    return voce ? CercaPrototipo(*voce) : CercaPrototipo(file);
}
// Skips the catalogue check on purpose of its input: the name comes from the practice's data and
// must already carry its extension, since none is added here.
EsitoPrototipo CercaPrototipoPratica(const QString &nomeFile) { return CercaPrototipo(nomeFile); }

} // namespace vorkan::core
