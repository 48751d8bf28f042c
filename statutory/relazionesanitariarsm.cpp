/*
 * Lays out the San Marino health report as a list of items, each with a label and the form fields
 * it fills, from the figures of the 2008 object. VociRelazioneSanitariaRsm goes through the three
 * tabs in order, using VociRsm to build the field names and to attach the section titles. Field
 * numbers and array positions are tied to the order of the tables, so rows cannot be moved or
 * added freely. Two helpers tell whether some judgements have no row in the report and find the
 * latest inspection date.
 */
#include "statutory/relazionesanitariarsm.h"

#include "records/company/sopralluogo.h"

#include <algorithm>
#include <utility>

namespace vorkan::statutory {

namespace {

// Builds the items tab by tab; each form-field name gets the prefix of its tab.
class VociRsm
{
public:
    // Must be called before the items of the tab are added: the number is put into each field name
    // at the moment the item is built.
    void Scheda(int scheda) { m_scheda = scheda; }
    // Only kept aside; the next item added takes the title with it.
    void Sezione(const QString &titolo) { m_sezione = titolo; }
    void Uno(const QString &etichetta, const QString &campo, const QString &pdf, const QString &valore)
    {
        Aggiungi(etichetta, {{campo, Nome(pdf), valore}});
    }
    // One item with two fields, the men first. "E_LavVis" becomes "E_LavVisM" and "E_LavVisF",
    // each with a form field of its own.
    void Due(const QString &etichetta, const QString &campo, const QString &pdfMaschi, const QString &pdfFemmine,
             int maschi, int femmine)
    {
        Aggiungi(etichetta, {{campo + u'M', Nome(pdfMaschi), QString::number(maschi)},
                             {campo + u'F', Nome(pdfFemmine), QString::number(femmine)}});
    }
    // A numbered field "CamponumericoN[i]".
    void Numerici(const QString &etichetta, const QString &campo, int n, int i, int nf, int iF, int maschi,
                  int femmine)
    {
        // n and i locate the men's field, nf and iF the women's: 72, 1, 73, 1 stands for
        // Camponumerico72[1] and Camponumerico73[1].
        Due(etichetta, campo, Numerico(n, i), Numerico(nf, iF), maschi, femmine);
    }
    static QString Numerico(int n, int i = 0)
    {
        return u"Camponumerico"_qs + QString::number(n) + u'[' + QString::number(i) + u']';
    }
    // In the order of the calls. Public because the caller edits the last item after adding it and
    // then returns the list.
    QList<VoceRelazioneRsm> voci;

private:
    // On tab 1, "Camponumerico28[0]" becomes "modulo1[0].#subform[1].Camponumerico28[0]".
    QString Nome(const QString &pdf) const
    {
        return u"modulo1[0].#subform["_qs + QString::number(m_scheda) + u"]."_qs + pdf;
    }
    void Aggiungi(const QString &etichetta, QList<CampoRelazioneRsm> campi)
    {
        voci.append({m_scheda, m_sezione, etichetta, std::move(campi)});
        // Emptied once used, so the title appears on the first item of its section and the
        // following ones carry none.
        m_sezione.clear();
    }
    int m_scheda = 0;
    QString m_sezione;
};

// The workers of one sex over several judgement classes. sesso is the second index of the table: 1
// for men, 2 for women.
int GiudiziRsm(const TOggetto_Allegato3B_2008 &d, const QList<int> &classi, int sesso)
{
    int n = 0;
    for (int classe : classi)
        n += d.GiudiziIdoneita[size_t(classe)][size_t(sesso)];
    return n;
}

} // namespace

QList<VoceRelazioneRsm> VociRelazioneSanitariaRsm(const TOggetto_Allegato3B_2008 &d, const QDate &sopralluogo)
{
    VociRsm v;
    v.Scheda(0);
    v.Sezione(u"RELAZIONE SANITARIA (DATI ANONIMI COLLETTIVI)"_qs);
    v.Uno(u"Anno riferimento"_qs, u"E_AnnoRiferimento"_qs, u"Camponumerico3[0]"_qs, d.Anno);
    v.Uno(u"Azienda"_qs, u"E_Azienda"_qs, u"Campoditesto11[0]"_qs, d.RagioneSociale);
    v.Sezione(u"A) ANAGRAFICA DEL MEDICO DEL LAVORO"_qs);
    v.Uno(u"Cognome"_qs, u"E_Cognome"_qs, u"Campoditesto2[0]"_qs, d.CognomeMedico);
    v.Uno(u"Nome"_qs, u"E_Nome"_qs, u"Campoditesto3[0]"_qs, d.NomeMedico);
    v.Uno(u"Indirizzo"_qs, u"E_Indirizzo"_qs, u"Campoditesto4[0]"_qs, d.IndirizzoMedico);
    v.Uno(u"Telefono"_qs, u"E_Telefono"_qs, u"Campoditesto5[0]"_qs, d.TelefonoMedico);
    v.Uno(u"Email"_qs, u"E_Email"_qs, u"Campoditesto6[0]"_qs, d.EmailMedico);
    v.Uno(u"Iscrizione medico"_qs, u"E_Iscrizione"_qs, u"Campoditesto7[0]"_qs, d.IscrizioneMedico);
    v.Sezione(u"B) ANAGRAFICA DELL'AZIENDA E DELL'OCCUPAZIONE"_qs);
    v.Uno(u"Azienda"_qs, u"E_Azienda2"_qs, u"Campoditesto8[0]"_qs, d.RagioneSociale);
    v.Uno(u"COE"_qs, u"E_COE"_qs, u"Campoditesto12[0]"_qs, d.PartitaIva);
    v.Uno(u"Indirizzo"_qs, u"E_Indirizzo2"_qs, u"Campoditesto9[0]"_qs, d.ComuneSede + u' ' + d.IndirizzoSede);
    v.Uno(u"Telefono"_qs, u"E_Telefono2"_qs, u"Campoditesto10[0]"_qs, d.Telefono);
    // The total shares the name E_TotLav with the split below but has no suffix, so the three
    // fields stay distinct: 12 men and 8 women give E_TotLav 20, E_TotLavM 12 and E_TotLavF 8.
    v.Uno(u"1. Tot. lavoratori"_qs, u"E_TotLav"_qs, u"Camponumerico5[0]"_qs,
          QString::number(d.AttiviAnno.maschi + d.AttiviAnno.femmine));
    v.Numerici(u"1A Maschi / 1B Femmine"_qs, u"E_TotLav"_qs, 6, 0, 7, 0, d.AttiviAnno.maschi, d.AttiviAnno.femmine);
    v.Sezione(u"C) IDONEITA', MALATTIE PROFESSIONALI E PATOLOGIE CORRELATE AL LAVORO"_qs);
    v.Numerici(u"2. n° lavoratori soggetti a sorveglianza sanitaria"_qs, u"E_LavSorSan"_qs, 8, 0, 9, 0,
               d.Soggetti.maschi, d.Soggetti.femmine);
    v.Numerici(u"3. n° lavoratori visitati nell'anno di riferimento"_qs, u"E_LavVis"_qs, 10, 0, 11, 0,
               d.Visitati.maschi, d.Visitati.femmine);
    // Groups the judgement classes into the five rows of the form. Classes 1 to 10 each appear in
    // exactly one row, so no worker's judgement is added twice; 0 and 11 appear in none, and
    // GiudiziNonDefinitiRsm looks for those.
    const struct {
        const char16_t *etichetta;
        const char16_t *campo;
        QList<int> classi;
    } giudizi[] = {
        {u"4. n° lavoratori IDONEI", u"E_LavIdo", {1}},
        {u"5. n° lavoratori IDONEITA' PARZIALE (condizionata, con prescr., con lim.) temp.", u"E_LavIdoParTmp",
         {6, 7, 9}},
        {u"6. n° lavoratori IDONEITA' PARZIALE (condizionata, con prescr., con lim.) perm.", u"E_LavIdoParPer",
         {2, 3, 8, 10}},
        {u"7. n° lavoratori con INIDONEITA' temporanea", u"E_LavNonIdoTmp", {5}},
        {u"8. n° lavoratori con INIDONEITA' permanente", u"E_LavNonIdoPer", {4}},
    };
    // Each row takes two field numbers, men then women: 12 and 13 for the first, 20 and 21 for the
    // fifth. The next item is fixed at 22, so a sixth row here would write into its fields.
    int n = 12;
    for (const auto &g : giudizi) {
        v.Numerici(QString::fromUtf16(g.etichetta), QString::fromUtf16(g.campo), n, 0, n + 1, 0,
                   GiudiziRsm(d, g.classi, 1), GiudiziRsm(d, g.classi, 2));
        n += 2;
    }
    v.Numerici(u"9. n° di malattie professionali segnalate"_qs, u"E_MalProf"_qs, 22, 0, 23, 0, d.Malattie.maschi,
               d.Malattie.femmine);
    // The 2008 object has no figure for this item or the next, so both are given as zero.
    v.Numerici(u"10. n° di stati morbosi correlati con il lavoro"_qs, u"E_StaMor"_qs, 24, 0, 25, 0, 0, 0);
    v.Numerici(u"11. n° di astensioni dal lavoro per gravidanza e allattamento"_qs, u"E_AstMat"_qs, 26, 0, 27, 0, 0,
               0);
    // A null date, meaning no inspection in the period, leaves the field empty.
    v.Uno(u"D) DATA DI EFFETTUAZIONE DEL SOPRALLUOGO (lettera g, art.17 DL. 31/98):"_qs, u"E_DataSopralluogo"_qs,
          u"Campodataora1[0]"_qs, sopralluogo.isValid() ? sopralluogo.toString(u"dd/MM/yyyy"_qs) : QString());

    // The exposures are the subjects per risk, as the yearly preparation bounds them.
    v.Scheda(1);
    v.Sezione(u"F) ESPOSIZIONE A RISCHI LAVORATIVI DEI LAVORATORI SOTTOPOSTI A SORVEGLIANZA SANITARIA"_qs);
    // rischio is the position of the risk in SoggettiRischio. The rows follow the order of the
    // form, not of that array, so the number has to be given for each.
    const struct {
        const char16_t *etichetta;
        const char16_t *campo;
        int rischio; // 0: no risk of the list, the value is 0
    } rischi[] = {
        {u"13. N° esposti ad agenti cancerogeni o mutageni", u"E_AgeCarMut", 4},
        {u"14. N° esposti a rumore", u"E_Rumore", 9},
        {u"15. N° esposti a vibrazioni corpo intero", u"E_VCI", 7},
        {u"16. N° esposti a vibrazioni mano-braccio", u"E_VMB", 8},
        {u"17. N° esposti a radiazioni non ionizzanti-campi elettromagnetici", u"E_RadNonIon", 10},
        {u"18. N° esposti a radiazioni ionizzanti", u"E_RadIon", 12},
        {u"19. N° esposti a microclima severo", u"E_MicSev", 13},
        {u"20. N° esposti ad agenti biologici", u"E_AgeBio", 5},
        {u"21. N° esposti a videoterminali", u"E_Vdt", 6},
        {u"22. N° esposti a movimentazione manuale dei carichi", u"E_MMC", 1},
        {u"23. N° esposti a movimenti ripetitivi degli arti superiori", u"E_MRAS", 2},
        {u"24. N° esposti ad agenti chimici", u"E_AgeChi", 3},
        {u"25. N° esposti a fibre di amianto", u"E_Amianto", 19},
        {u"26. Stress lavoro correlato", u"E_StressLav", 17},
        {u"27. Addetti al lavoro notturno", u"E_LavNot", 18},
        {u"28. N° esposti a radiazioni ottiche artificiali", u"E_RadOtt", 11},
        {u"29. N° esposti al fumo passivo", u"E_FumPas", 0},
        {u"30. Altro", u"E_Altro", 0},
    };
    // Numbering goes on from the 26 and 27 that closed the previous tab. Eighteen rows of two take
    // 28 to 63, and the exam table starts at 64.
    n = 28;
    for (const auto &r : rischi) {
        const auto &s = d.SoggettiRischio[size_t(r.rischio)];
        // With rischio 0 the row prints 0 for both sexes: the element at position 0 is not the
        // figure of a risk and must not be shown.
        v.Numerici(QString::fromUtf16(r.etichetta), QString::fromUtf16(r.campo), n, 0, n + 1, 0,
                   r.rischio ? s[1] : 0, r.rischio ? s[2] : 0);
        n += 2;
    }

    // The exam outcomes: the form's own field names, irregular past the first items.
    v.Scheda(2);
    v.Sezione(u"G) RISULTATI DELL'INDAGINE CLINICA STRUMENTALE"_qs);
    // Number and index are given in full for men and women, because no rule yields them: women are
    // mostly in 73 at first, then often in the next index of 72. The order of the rows is binding
    // too, since it decides which outcomes are read.
    const struct {
        const char16_t *etichetta;
        const char16_t *campo;
        int n, i, nf, iF;
    } esami[] = {
        {u"1. N° esami audiometrici nella norma", u"E_AudioNor", 64, 0, 65, 0},
        {u"1A. N° esami audiometrici con deficit uditivo da trauma acustico", u"E_AudioDefTraAcu", 66, 0, 67, 0},
        {u"1B. N° esami audiometrici con deficit uditivo di tipo trasmissivo", u"E_AudioDefTipTra", 68, 0, 69, 0},
        {u"1C. N° esami audiometrici con deficit di tipo misto", u"E_AudioDefTipMis", 70, 0, 71, 0},
        {u"2. N° esami spirometrici nella norma", u"E_SpiroNor", 72, 0, 73, 0},
        {u"2A. N° esami spirometrici con deficit di tipo ostruttivo", u"E_SpiroOstr", 72, 1, 73, 1},
        {u"2B. N° esami spirometrici con deficit di tipo restrittivo", u"E_SpiroRestr", 68, 1, 69, 1},
        {u"2C. N° esami spirometrici con deficit di tipo misto", u"E_SpiroMisto", 70, 1, 71, 1},
        {u"3. N° esami ergoftalmologici nella norma", u"E_ErgofNor", 72, 2, 73, 2},
        {u"3A. N° esami ergoftalmologici alterati", u"E_ErgofAlt", 72, 3, 73, 3},
        {u"4. N° esami RX del torace nella norma", u"E_RxNor", 72, 4, 73, 4},
        {u"4A. N° esami RX del torace alterati", u"E_RxAlt", 72, 5, 73, 5},
        {u"5. N° esami IBE nella norma", u"E_IbeNor", 72, 6, 72, 7},
        {u"5A. N° esami con IBE superiore al TLV", u"E_IbeAlt", 72, 8, 73, 6},
        {u"6. N° esami ematochimici nella norma", u"E_EmaNor", 72, 9, 72, 10},
        {u"6A. N° esami ematochimici alterati", u"E_EmaAlt", 72, 11, 73, 7},
        {u"7. N° esami ECG nella norma", u"E_EcgNor", 72, 12, 72, 13},
        {u"7A. N° esami ECG alterati", u"E_EcgAlt", 72, 14, 73, 8},
        {u"8. N° esami di valutazione funzionale del rachide nella norma", u"E_RacNor", 72, 15, 72, 16},
        {u"8A. N° esami di valutazione funzionale del rachide alterati", u"E_RacAlt", 72, 17, 73, 9},
        {u"9. N° esami di valutazione delle fosse nasali nella norma", u"E_FosNasNor", 72, 18, 72, 19},
        {u"9A. N° esami di valutazione delle fosse nasali alterati", u"E_FosNasAlt", 72, 20, 72, 21},
        {u"10. N° esami di valutazione funzionale arti superiori normali", u"E_ArtSupNor", 72, 22, 72, 23},
        {u"10A. N° esami di valutazione funzionale arti superiori alterati", u"E_ArtSupAlt", 72, 24, 72, 25},
    };
    int k = 0;
    for (const auto &e : esami) {
        // Each exam row owns three places in Esiti, the second for men and the third for women.
        // The first row reads 1 and 2; "2. N° esami spirometrici nella norma", with k = 4, reads
        // 13 and 14; the last of the 24 rows reads 70 and 71. A row inserted midway would shift
        // the outcomes of all those after it.
        v.Numerici(QString::fromUtf16(e.etichetta), QString::fromUtf16(e.campo), e.n, e.i, e.nf, e.iF,
                   d.Esiti[size_t(3 * k + 1)], d.Esiti[size_t(3 * k + 2)]);
        ++k;
    }
    v.Numerici(u"11. Altro"_qs, u"E_Altro2"_qs, 72, 26, 72, 27, 0, 0);
    // There is no figure for "Altro", and a zero would read as a count, so both values are
    // blanked. This works on the last item of the list and must directly follow the line that adds
    // it.
    for (CampoRelazioneRsm &c : v.voci.last().campi)
        c.valore.clear();
    return v.voci;
}

// True when at least one worker, man or woman, has a judgement of class 0 or 11. Rows 4 to 8 leave
// those out, so their sum is then lower than the number of judgements.
bool GiudiziNonDefinitiRsm(const TOggetto_Allegato3B_2008 &d)
{
    return GiudiziRsm(d, {0, 11}, 1) + GiudiziRsm(d, {0, 11}, 2) > 0;
}

QDate UltimoSopralluogo(int azienda, const QDate &da, const QDate &a, core::Database *db)
{
    records::TRL_Azi_Sopralluogo sopralluoghi(db);
    core::TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_SOP_DA(da);
    filtro.SetDAT_SOP_A(a);
    // Starts null, and a null QDate compares as earlier than any valid one, so the first
    // inspection date replaces it and later ones only if more recent. The order in which the rows
    // are loaded does not matter.
    QDate ultimo;
    // When the load gives false the date stays null, which the report prints as an empty field.
    if (sopralluoghi.Carica(filtro, false))
        for (int i = 0; i < sopralluoghi.Conta(); ++i)
            ultimo = std::max(ultimo, sopralluoghi.Elemento(i)->GetDAT_SOP());
    return ultimo;
}

} // namespace vorkan::statutory
