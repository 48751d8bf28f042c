/*
 * Turns one vision test record into the lines of its printed document, appended to the caller's
 * list. ValoriStampa walks the record in a fixed order, alternating fields printed from the
 * Campi() table with keys built by hand. The three test blocks, with prefixes TL, TV and TI, go
 * through one Distanza and one Blocco, so their keys differ only in the prefix. A phoria is drawn
 * as text: its letter is looked up in a table and an O is pushed right by spaces. The heading
 * lines come last, and only on request.
 */
#include "records/exams/vis_visiotest.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/righestampa.h"

namespace vorkan::records {

namespace {

// One distance's twelve tests, as the record holds them.
struct Distanza {
    const char *prefisso;
    int odTest;
    QString odAsti;
    bool odIper;
    int osTest;
    QString osAsti;
    bool osIper;
    int biTest;
    QString biSter;
    int amTest;
    QString foTest;
    QString pcTest;
};

// Marker and scale positions of a phoria's column letter; 0 for any other.
struct PosizioneForia {
    char16_t lettera;
    int marcatore;
    int scala;
};
constexpr PosizioneForia PosizioniForia[] = {
    {u'-', 2, 2},    {u'A', 8, 21},   {u'B', 11, 31},  {u'C', 14, 42},  {u'D', 16, 53},  {u'E', 19, 62},
    {u'F', 22, 73},  {u'G', 25, 84},  {u'H', 27, 94},  {u'I', 30, 104}, {u'J', 33, 115}, {u'K', 36, 125},
    {u'L', 38, 135}, {u'M', 41, 145}, {u'N', 43, 156}, {u'O', 46, 166}, {u'=', 49, 176},
};

// An unknown letter is not an error: its zero positions put the O at the very start of the text.
PosizioneForia PosizioneDi(QChar lettera)
{
    for (const PosizioneForia &p : PosizioniForia)
        if (lettera == p.lettera)
            return p;
    return {lettera.unicode(), 0, 0};
}

class RigheVisiotest : public RigheStampa
{
public:
    using RigheStampa::RigheStampa;
    using RigheStampa::Valore;
    using RigheStampa::X;

    // The key of the marked acuity step (2 to 12, even); nothing for another value.
    void Acuita(const QString &chiave, int valore)
    {
        // Value 8 marks the key ending in 8; for 7 the key is still built, but passed to X as not
        // marked.
        X(chiave + QString::number(valore), valore >= 2 && valore <= 12 && valore % 2 == 0);
    }
    // The key with number k for each character k that is "S" (beyond the end: not marked).
    void Segni(const QString &chiave, const QString &testo, int quanti)
    {
        // Keys count from 1 and characters from 0, so key 3 reads testo[2]; a short text ends the
        // loop early.
        for (int k = 1; k <= quanti && k <= testo.size(); ++k)
            X(chiave + QString::number(k), testo[k - 1] == u'S');
    }
    void Segni(const QString &prefisso, const QString &testo, std::initializer_list<const char16_t *> chiavi)
    {
        int k = 0;
        for (const char16_t *chiave : chiavi) {
            // Each key goes to X even when the text is too short for it. The size test must stay
            // ahead of the index, which would otherwise run past the end.
            X(prefisso + QString::fromUtf16(chiave), k < testo.size() && testo[k] == u'S');
            ++k;
        }
    }

    void Blocco(const Distanza &d)
    {
        const QString p = QString::fromLatin1(d.prefisso);
        Acuita(p + u"_ODX_Test_"_qs, d.odTest);
        Segni(p + u"_ODX_Asti_"_qs, d.odAsti, 7);
        X(p + u"_ODX_Iter"_qs, d.odIper);
        Acuita(p + u"_OSX_Test_"_qs, d.osTest);
        Segni(p + u"_OSX_Asti_"_qs, d.osAsti, 7);
        X(p + u"_OSX_Iter"_qs, d.osIper);
        Acuita(p + u"_BIN_Test_"_qs, d.biTest);
        // Character k is the answer to item k: with prefix TL, a "B" in third place marks
        // TL_BIN_Ster_3B and leaves 3A and 3C unmarked.
        for (int k = 1; k <= 8 && k <= d.biSter.size(); ++k)
            for (const QChar lettera : {u'A', u'B', u'C'})
                X(p + u"_BIN_Ster_"_qs + QString::number(k) + lettera, d.biSter[k - 1] == lettera);
        X(p + u"_AME_R"_qs, d.amTest == 1);
        X(p + u"_AME_V"_qs, d.amTest == 2);
        X(p + u"_AME_U"_qs, d.amTest == 3);
        // A phoria is a column letter and a row digit. "C2" finds positions 14 and 42, then writes
        // the marker under _FOR_2 and the three-row scale under _FOR_FR. Another length, or a row
        // outside 1 to 3, writes neither key.
        if (d.foTest.size() == 2) {
            const PosizioneForia posizione = PosizioneDi(d.foTest[0]);
            const int riga = core::ConvertiStringaIntero(d.foTest.mid(1));
            if (riga >= 1 && riga <= 3) {
                Valore(p + u"_FOR_"_qs + QString::number(riga), MarcatoreVisiotest(posizione.marcatore));
                Valore(p + u"_FOR_FR"_qs, ScalaVisiotest(riga, posizione.scala));
            }
        }
        Segni(p + u"_PC_"_qs, d.pcTest,
              {u"57", u"16", u"74", u"Vuoto1", u"97", u"96", u"35", u"Vuoto2", u"21", u"45", u"Vuoto3", u"9_6"});
    }

    // The visual field's key of the extent marked; nothing for another value.
    void Campo(const QString &prefisso, int valore)
    {
        // -1 has its own key ending in N; otherwise 70 marks the key ending in 70, while 65 or 0
        // marks none.
        if (valore == -1)
            return X(prefisso + u"N"_qs, true);
        X(prefisso + QString::number(valore), valore >= 60 && valore <= 100 && valore % 10 == 0);
    }
};

} // namespace

// Positions count from 1: 8 gives seven spaces and the O. The lower bound keeps the count of
// spaces from going negative at position 0.
QString MarcatoreVisiotest(int posizione) { return QString(qMax(posizione - 1, 0), u' ') + u'O'; }

QString ScalaVisiotest(int riga, int posizione)
{
    QString testo = MarcatoreVisiotest(posizione);
    const QString numero = QString::number(riga);
    // The row number belongs in the tenth column. A longer text has its tenth character replaced,
    // so the O keeps its place: position 42 still ends at column 42. A text of ten characters or
    // fewer would lose its O that way, so the number is added after it.
    if (testo.size() <= 10)
        testo += QString(5, u' ') + numero;
    else
        testo = testo.left(9) + numero + testo.mid(10);
    const QString margine(9, u' ');
    // The other two rows hold just their number, also in the tenth column, so the scale has three
    // lines whichever row is marked.
    switch (riga) {
    case 1:
        return testo + u"\r\n"_qs + margine + u"2\r\n"_qs + margine + u'3';
    case 2:
        return margine + u"1\r\n"_qs + testo + u"\r\n"_qs + margine + u'3';
    case 3:
        return margine + u"1\r\n"_qs + margine + u"2\r\n"_qs + testo;
    default:
        return testo;
    }
}

void TR_Vis_Visiotest::ValoriStampa(bool comuneTitolare, QStringList &righe, bool intestazione)
{
    core::Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    RigheVisiotest r(righe);
    // No date is no date on the document (not the zero date).
    r.Valore(u"dataVisita"_qs, DataDocumento(visita->GetDAT_VIS()));
    r.Valore(u"tipoDifetto"_qs, core::GetDescrizioneDifettoVisivo(m_TIPO_DIF));
    // The bounds of the four RigheCampi calls meet (1-2, 2-4, 4-6, 6-8), and the hand-written keys
    // fall between them; moving one bound affects its neighbour.
    RigheCampi(righe, *this, Campi(), 1, 2);
    r.Valore(u"tipoLenti"_qs, core::GetDescrizioneTipoLenti(m_LENTI_TIPO));
    // 1 marks the VL key, 2 the VV key and 3 both, separately for OD and OS.
    r.X(u"VLOD"_qs, m_CORREZ_OD == 1 || m_CORREZ_OD == 3);
    r.X(u"VLOS"_qs, m_CORREZ_OS == 1 || m_CORREZ_OS == 3);
    r.X(u"VVOD"_qs, m_CORREZ_OD == 2 || m_CORREZ_OD == 3);
    r.X(u"VVOS"_qs, m_CORREZ_OS == 2 || m_CORREZ_OS == 3);
    RigheCampi(righe, *this, Campi(), 2, 4);
    // The values are matched to Distanza by position alone; swapping the OD and OS members would
    // still compile.
    r.Blocco({"TL", m_TL_OD_TEST, m_TL_OD_ASTI, m_TL_OD_IPER, m_TL_OS_TEST, m_TL_OS_ASTI, m_TL_OS_IPER, m_TL_BI_TEST,
              m_TL_BI_STER, m_TL_AM_TEST, m_TL_FO_TEST, m_TL_PC_TEST});
    r.Blocco({"TV", m_TV_OD_TEST, m_TV_OD_ASTI, m_TV_OD_IPER, m_TV_OS_TEST, m_TV_OS_ASTI, m_TV_OS_IPER, m_TV_BI_TEST,
              m_TV_BI_STER, m_TV_AM_TEST, m_TV_FO_TEST, m_TV_PC_TEST});
    RigheCampi(righe, *this, Campi(), 4, 6);
    r.Blocco({"TI", m_TI_OD_TEST, m_TI_OD_ASTI, m_TI_OD_IPER, m_TI_OS_TEST, m_TI_OS_ASTI, m_TI_OS_IPER, m_TI_BI_TEST,
              m_TI_BI_STER, m_TI_AM_TEST, m_TI_FO_TEST, m_TI_PC_TEST});
    r.Campo(u"CV_ODX_"_qs, m_CV_OR_OD);
    r.Campo(u"CV_OSX_"_qs, m_CV_OR_OS);
    RigheCampi(righe, *this, Campi(), 6, 8);

    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false);
    r.Valore(u"nomedottore"_qs, titolare.nome);
    r.Valore(u"specializzazione"_qs, titolare.qualifica);
    r.Valore(u"secondariga"_qs, titolare.secondaRiga);
    const auto aziende = AziendaStampa(m_COD_AZI, db);
    const QString azienda = aziende ? aziende->GetCorrente()->GetNOM_AZI() : QString();
    r.Valore(u"nomeazienda"_qs, azienda);
    const auto dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
    // The pointer comes from dipendenti, which must stay in scope until the last use below.
    // Without an employee, nomedipendente is skipped, but comuneStampa is still written with an
    // empty town.
    TR_Dipendente *dipendente = dipendenti ? dipendenti->GetCorrente() : nullptr;
    if (dipendente)
        r.Valore(u"nomedipendente"_qs, dipendente->GetNOM_DIP());
    const QString comune = dipendente ? ComuneEmissione(comuneTitolare, dipendente) : QString();
    r.Valore(u"comuneStampa"_qs, comune);
    const QString firmatario = visita->GetFIRMA().trimmed();
    r.Valore(u"firmadottore"_qs, core::TitolaDottore(firmatario, u"Dr. "_qs));
    if (!intestazione)
        return;

    // Without the employee there is nobody to describe.
    r.Valore(u"datiDipendente"_qs,
             dipendente ? dipendente->GetNOM_DIP() + u" nato a "_qs + dipendente->GetCOM_NAS() + u" ("_qs
                     + dipendente->GetPRO_NAS() + u") "_qs + u" il "_qs + DataDocumento(dipendente->GetDAT_NAS())
                        : QString());
    r.Valore(u"nomeAzienda"_qs, azienda);
    r.Valore(u"datiMansione"_qs, visita->GetDescrizioneMansioni());
    r.Valore(u"dataLuogoVisita"_qs, core::DataEmissioneStampa(visita->GetDAT_VIS()) + u' ' + comune);
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(titolare);
}

} // namespace vorkan::records
