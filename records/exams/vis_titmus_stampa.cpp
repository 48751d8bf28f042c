/*
 * Turns one Titmus vision record into the key and value lines that fill its printed form.
 * ValoriStampa drives a line builder bound to the caller's list, which expands position lists and
 * flags into prefixed keys for the TL and TV tests, and acuity lines alone for TI. Between these
 * blocks RigheCampi adds slices of the field table to the same list, so the order of calls is the
 * order of the lines. Values from the visit, the installation's owner, the company and the
 * employee come last.
 */
#include "records/exams/vis_titmus.h"

#include "core/base/conversioni.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/righestampa.h"

#include <array>

namespace vorkan::records {

namespace {

// The far or near test after its binocular-vision flags.
struct TestTitmus {
    // The lists are held by reference, so this struct may not outlive the record it was built
    // from; ValoriStampa builds it as a temporary that Test reads at once. It is filled by
    // position, so the member order must match the braces there.
    const char *prefisso;
    const QList<bool> &ab;
    int abVisus;
    const QList<bool> &odx;
    int odxVisus;
    const QList<bool> &osx;
    int osxVisus;
    const QList<bool> &ste;
    const char *ste2; // the key of the second stereopsis target, after the prefix and "_"
    bool steBuona;
    bool steAlter;
    const QList<bool> &col;
    // In the order good, sufficient, insufficient, doubtful, like the keys given to Flag in Test;
    // they are paired by index alone.
    std::array<bool, 4> colGiudizio;
    const QList<bool> &fov;
    std::array<bool, 3> fovFlag;
    const QList<bool> &fol;
    std::array<bool, 3> folFlag;
};

class RigheTitmus : public RigheStampa
{
public:
    using RigheStampa::RigheStampa;
    using RigheStampa::Valore;
    using RigheStampa::X;
    // "prefisso" + n + "=X" for each true position n from 1.
    void Posizioni(const QString &prefisso, const QList<bool> &gruppo, int quante)
    {
        // Bounded by both the count and the list, so a short or empty list gives fewer keys. Index
        // 0 with prefix "TL_ab" becomes "TL_ab1".
        for (int i = 0; i < quante && i < gruppo.size(); ++i)
            X(prefisso + QString::number(i + 1), gruppo[i]);
    }
    // The prefixed key of each position in turn; a null key is `altra`.
    void Posizioni(const QString &prefisso, std::initializer_list<const char16_t *> chiavi, const QList<bool> &gruppo,
                   const QString &altra)
    {
        // Walks the keys, not the list: a position past the end of `gruppo` is passed on as false,
        // and entries beyond the last key are ignored. The null key in the stereopsis list makes
        // position 2 "TL_ste2sx" in one test and "TV_Fste2sx" in the other.
        int i = 0;
        for (const char16_t *chiave : chiavi) {
            X(prefisso + (chiave ? QString::fromUtf16(chiave) : altra), i < gruppo.size() && gruppo[i]);
            ++i;
        }
    }
    // N is deduced from both the keys and the flags, so a key without its flag, or the reverse,
    // does not compile.
    template<size_t N>
    void Flag(const QString &prefisso, const char16_t *const (&chiavi)[N], const std::array<bool, N> &si)
    {
        for (size_t i = 0; i < N; ++i)
            X(prefisso + QString::fromUtf16(chiavi[i]), si[i]);
    }
    // The binocular, right-eye and left-eye acuity targets, each with its acuity.
    void Acuita(const char *prefisso, const QList<bool> &ab, int abVisus, const QList<bool> &odx, int odxVisus,
                const QList<bool> &osx, int osxVisus)
    {
        const QString p = QString::fromLatin1(prefisso) + u'_';
        Posizioni(p + u"ab"_qs, ab, 12);
        Valore(p + u"abvisus"_qs, abVisus);
        Posizioni(p + u"odx"_qs, odx, 12);
        Valore(p + u"odxvisus"_qs, odxVisus);
        Posizioni(p + u"osx"_qs, osx, 12);
        Valore(p + u"osxvisus"_qs, osxVisus);
    }
    void Test(const TestTitmus &t)
    {
        Acuita(t.prefisso, t.ab, t.abVisus, t.odx, t.odxVisus, t.osx, t.osxVisus);
        const QString p = QString::fromLatin1(t.prefisso) + u'_';
        Posizioni(p, {u"ste1b", nullptr, u"ste3b", u"ste4a", u"ste5a", u"ste6sx", u"ste7dx", u"ste8sx", u"ste9dx"},
                  t.ste, QString::fromLatin1(t.ste2));
        X(p + u"stebuona"_qs, t.steBuona);
        X(p + u"stealterata"_qs, t.steAlter);
        // Position 7 of the colours is stored but never printed.
        Posizioni(p, {u"cola12", u"colb5", u"colc26", u"cold6", u"cole16", u"colf"}, t.col, {});
        Flag(p, {u"colbuona", u"colsufficiente", u"colinsufficiente", u"coldubbia"}, t.colGiudizio);
        Posizioni(p + u"fov"_qs, t.fov, 7);
        Flag(p, {u"foviperfsx", u"fovortof", u"foviperfdx"}, t.fovFlag);
        Posizioni(p + u"fol"_qs, t.fol, 15);
        Flag(p, {u"folesof", u"folortof", u"folexof"}, t.folFlag);
    }
};

} // namespace

void TR_Vis_Titmus::ValoriStampa(bool comuneTitolare, QStringList &righe, const QString &noteVisita)
{
    RigheTitmus r(righe);
    // The far test has the hyperopia flags besides; the near test's second stereopsis key
    // is its own.
    RigheCampi(righe, *this, Campi(), 1, 2);
    r.Test({"TL",
            m_TL_AB_VALORI,
            m_TL_AB_VISUS,
            m_TL_ODX_VALORI,
            m_TL_ODX_VISUS,
            m_TL_OSX_VALORI,
            m_TL_OSX_VISUS,
            m_TL_STE_VALORI,
            "ste2sx",
            m_TL_STE_BUONA,
            m_TL_STE_ALTER,
            m_TL_COL_VALORI,
            {m_TL_COL_BUONA, m_TL_COL_SUFF, m_TL_COL_INSUFF, m_TL_COL_DUBBIA},
            m_TL_FOV_VALORI,
            {m_TL_FOV_IP_SX, m_TL_FOV_ORTOF, m_TL_FOV_IP_DX},
            m_TL_FOL_VALORI,
            {m_TL_FOL_ESOF, m_TL_FOL_ORTOF, m_TL_FOL_EXOF}});
    // The bounds chain from 1 up to 6, each call starting at the number where the one before
    // ended. Each slice goes just before the block it introduces, so moving a call moves its
    // lines.
    RigheCampi(righe, *this, Campi(), 2, 3);
    r.Test({"TV",
            m_TV_AB_VALORI,
            m_TV_AB_VISUS,
            m_TV_ODX_VALORI,
            m_TV_ODX_VISUS,
            m_TV_OSX_VALORI,
            m_TV_OSX_VISUS,
            m_TV_STE_VALORI,
            "Fste2sx",
            m_TV_STE_BUONA,
            m_TV_STE_ALTER,
            m_TV_COL_VALORI,
            {m_TV_COL_BUONA, m_TV_COL_SUFF, m_TV_COL_INSUFF, m_TV_COL_DUBBIA},
            m_TV_FOV_VALORI,
            {m_TV_FOV_IP_SX, m_TV_FOV_ORTOF, m_TV_FOV_IP_DX},
            m_TV_FOL_VALORI,
            {m_TV_FOL_ESOF, m_TV_FOL_ORTOF, m_TV_FOL_EXOF}});

    RigheCampi(righe, *this, Campi(), 3, 4);
    r.Acuita("TI", m_TI_AB_VALORI, m_TI_AB_VISUS, m_TI_ODX_VALORI, m_TI_ODX_VISUS, m_TI_OSX_VALORI, m_TI_OSX_VISUS);

    RigheCampi(righe, *this, Campi(), 4, 5);
    r.Valore("lenticontatto", core::ConvertiBooleanoInSiNo(m_LENTI_CONTATTO));
    r.Valore("occhiali", core::ConvertiBooleanoInSiNo(m_OCCHIALI));
    r.Valore("tipoocchiali", core::GetDescrizioneLentiTitmus(m_TIPO_OCCHIALI));
    RigheCampi(righe, *this, Campi(), 5, 6);
    r.Valore("notevisita", noteVisita);

    core::Database *db = GetDatabase();
    // The record must belong to a visit by now: the date, the employee code and the signature are
    // read from it below.
    TR_Visita *visita = GetVisita();
    r.Valore("datavisita", DataDocumento(visita->GetDAT_VIS()));
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false);
    r.Valore("nomedottore", titolare.nome);
    r.Valore("specializzazione", titolare.qualifica);
    r.Valore("secondariga", titolare.secondaRiga);
    const auto aziende = AziendaStampa(m_COD_AZI, db);
    // With no company the line is still written, with an empty value; the employee's name below is
    // left out altogether instead.
    r.Valore("nomeazienda", aziende ? aziende->GetCorrente()->GetNOM_AZI() : QString());
    // Held in a named local because the employee taken from it is still needed for the town of
    // issue.
    const auto dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
    TR_Dipendente *dipendente = dipendenti ? dipendenti->GetCorrente() : nullptr;
    if (dipendente)
        r.Valore("nomedipendente", dipendente->GetNOM_DIP());
    // No employee, no town of issue, not even the practice's.
    r.Valore("comuneStampa", dipendente ? ComuneEmissione(comuneTitolare, dipendente) : QString());
    // Trimmed first, so a signature of blanks alone reaches TitolaDottore as an empty string.
    r.Valore("firmadottore", core::TitolaDottore(visita->GetFIRMA().trimmed(), u"Dr. "_qs));
}

} // namespace vorkan::records
