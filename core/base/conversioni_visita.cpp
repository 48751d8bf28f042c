/*
 * Converts visit kinds, reasons, fitness judgements and AUDIT answers between code numbers and
 * texts. Codes are row positions in the tables of costanti.cpp, or answer numbers from 1 in the
 * arrays below; an unknown code gives an empty text and an unknown text gives 0. A reason code has
 * a meaning only together with its visit kind, which picks the list. Fitness text is first reduced
 * to a code and then written back in the standard wording.
 */
#include "core/base/conversioni_visita.h"

#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/interruttori.h"
#include "core/base/lettere.h"

#include <span>

namespace vorkan::core {

namespace {

template<size_t N> QString riga(const std::array<const char16_t *, N> &lista, int indice)
{
    return indice >= 0 && indice < int(N) ? QString::fromUtf16(lista[size_t(indice)]) : QString();
}

// Exact, case-sensitive comparison from the first row; 0 covers both row 0 and a text that is not
// listed, so callers cannot tell them apart.
template<size_t N> int indiceDi(const std::array<const char16_t *, N> &lista, const QString &testo)
{
    for (size_t i = 0; i < N; ++i) {
        if (testo == QStringView(lista[i]))
            return int(i);
    }
    return 0;
}

// Must equal, character for character, the last row of MotiviVisitaPeriodica and
// MotiviVisitaStraordinaria; otherwise the abbreviation finds nothing to replace and the long text
// stays.
const QString kRipresaLavoro = u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs;
const QString kRipresaLavoroBreve = u"ripresa lav. dopo assenza x motivi salute sup. ai 60 gg."_qs;

// An AUDIT item: the answers from 1 and their scores.
struct VoceAudit {
    // Both spans only view the constexpr arrays below. They need equal lengths, because Punteggio
    // checks the answer against risposte and then indexes punteggi.
    std::span<const char16_t *const> risposte;
    std::span<const int> punteggi;

    int InCodice(int c) const { return c >= 1 && c <= int(risposte.size()) ? c : 0; }
    QString Descrizione(int c) const { return InCodice(c) ? QString::fromUtf16(risposte[size_t(c - 1)]) : QString(); }
    // An unlisted answer scores 0, like a first answer, so a total alone does not show that an
    // item was left out.
    int Punteggio(int c) const { return InCodice(c) ? punteggi[size_t(c - 1)] : 0; }
};

constexpr const char16_t *kFrqCon[] = {u"Mai", u"1 volta al mese o meno", u"Da 2 a 4 volte al mese",
                                       u"Da 2 a 3 volte alla settimana", u"4 o più volte alla settimana"};
constexpr const char16_t *kFrqGio[] = {u"1 o 2", u"3 o 4", u"5 o 6", u"7 o 9", u"10 o più"};
constexpr const char16_t *kFrequenza[] = {u"Mai", u"Meno di una volta al mese", u"Una volta al mese",
                                          u"Una volta alla settimana", u"Quotidianamente o quasi"};
constexpr const char16_t *kUltimoAnno[] = {u"No", u"Sì, ma non durante l'ultimo anno", u"Sì, durante l'ultimo anno"};
constexpr const char16_t *kSegnoClinico[] = {u"Assente", u"Lieve", u"Moderato", u"Severo"};
constexpr const char16_t *kLivGam[] = {u"Basso-Normale", u"Doppio del Normale"};
constexpr int kDaZeroAQuattro[] = {0, 1, 2, 3, 4};
constexpr int kZeroDueQuattro[] = {0, 2, 4};
constexpr int kDaZeroATre[] = {0, 1, 2, 3};
constexpr int kZeroTre[] = {0, 3};

constexpr VoceAudit kAuditFrqCon{kFrqCon, kDaZeroAQuattro};
constexpr VoceAudit kAuditFrqGio{kFrqGio, kDaZeroAQuattro};
// One scale for six items, FrqSei to FrqNonRic; a change to its texts or scores reaches them all.
constexpr VoceAudit kAuditFrequenza{kFrequenza, kDaZeroAQuattro};
// Three answers worth 0, 2 and 4: answer 2 scores 2, answer 3 scores 4.
constexpr VoceAudit kAuditUltimoAnno{kUltimoAnno, kZeroDueQuattro};
constexpr VoceAudit kAuditSegnoClinico{kSegnoClinico, kDaZeroATre};
constexpr VoceAudit kAuditLivGam{kLivGam, kZeroTre};

} // namespace

QString GetDescrizioneTipoVisita(int tipo) { return riga(TipiVisita, tipo); }

int ConvertiDescrizioneTipoVisita(const QString &testo) { return indiceDi(TipiVisita, testo); }

QString GetDescrizioneMotivoVisita(int tipo, int motivo, const QString &testoLibero, bool abbrevia)
{
    QString t;
    if (tipo == 1)
        t = riga(MotiviVisitaPreventiva, motivo);
    else if (tipo == 2)
        t = riga(MotiviVisitaPeriodica, motivo);
    else if (tipo == 3)
        t = riga(MotiviVisitaStraordinaria, motivo);
    // Done before the free text is added, so the same words typed there stay unabbreviated.
    if (abbrevia)
        t.replace(kRipresaLavoro, kRipresaLavoroBreve);
    if (!testoLibero.isEmpty())
        t += u" : "_qs + testoLibero;
    if (t.isEmpty())
        return t;
    // "Preventiva in fase preassuntiva" and "Straordinaria su richiesta" read without "per".
    const bool soloSpazio = (tipo == 1 && motivo == 1) || (tipo == 3 && motivo == 2);
    // Kind 2 with reason 2 gives " per cambio mansione", kind 1 with reason 1 " in fase
    // preassuntiva"; the leading space lets GetDescrizioneVisita simply append the result to the
    // kind.
    return (soloSpazio ? u" "_qs : u" per "_qs) + t;
}

QString GetDescrizioneVisita(int tipo, int motivo, const QString &testoLibero, bool abbrevia, bool parentesi)
{
    const QString t = GetDescrizioneTipoVisita(tipo) + GetDescrizioneMotivoVisita(tipo, motivo, testoLibero, abbrevia);
    if (parentesi && !t.isEmpty())
        return u'(' + t + u')';
    return t;
}

int ConvertiMotivoVisitaPreventiva(const QString &testo) { return indiceDi(MotiviVisitaPreventiva, testo); }
int ConvertiMotivoVisitaPeriodica(const QString &testo) { return indiceDi(MotiviVisitaPeriodica, testo); }
int ConvertiMotivoVisitaStraordinaria(const QString &testo) { return indiceDi(MotiviVisitaStraordinaria, testo); }

int ConvertiTestoIdoneita(const QString &testo)
{
    // Upper-cases only a to z, which is why the "Sì" compared below keeps its small accented
    // letter.
    const QString t = MaiuscoloAZ(testo);
    auto ha = [&t](const char16_t *s) { return t.contains(QStringView(s)); };
    if (t.isEmpty())
        return 0;
    if (t == u"SI" || t == u"Sì" || t == u"IDONEO")
        return 1;
    // After the exact matches above, these two words decide before the remaining tests; both
    // together give 10.
    const bool limit = ha(u"LIMIT");
    const bool prescr = ha(u"PRESCR");
    if (limit && !prescr)
        return 3;
    if (prescr && !limit)
        return 2;
    if (prescr && limit)
        return 10;
    if (ha(u"IDONEO") && ha(u"PARZ") && ha(u"PERM"))
        return 8;
    if (ha(u"IDONEO") && ha(u"PARZ") && ha(u"TEMP"))
        return 9;
    // Stands before the test for "NO", which "NON IDONEO TEMPORANEAMENTE" would also meet, giving
    // 4 instead of 5.
    if (ha(u"NO TEMP") || t == u"INIDONEO TEMPORANEAMENTE" || (ha(u"INIDON") && ha(u"TEMP"))
        || (ha(u"NON IDONE") && ha(u"TEMP")))
        return 5;
    if (t == u"NON IDONEO" || ha(u"NO") || t == u"INIDONEO" || t == u"INIDONEO PERMANENTEMENTE")
        return 4;
    if (ha(u"SOSPENS"))
        return 11;
    return 0;
}

QString FormattaIdoneita(const QString &testo, bool maiuscolo, bool femminile, bool plurale)
{
    QString t = riga(TestiIdoneita, ConvertiTestoIdoneita(testo));
    // The replacement is written as given, also inside "Inidoneo".
    if (plurale)
        t.replace(u"Idoneo"_qs, u"Idonei"_qs, Qt::CaseInsensitive);
    // When both forms are asked the plural wins: "Idonei" no longer contains "Idoneo".
    if (femminile && !IsClienteSenzaFormaFemminile())
        t.replace(u"Idoneo"_qs, u"Idonea"_qs, Qt::CaseInsensitive);
    if (maiuscolo)
        t = t.toUpper();
    return t;
}

QString TestoIdoneitaLavoroNotturno(int codice) { return GetDescrizioneIdoLvn(codice); }

// Both conversions run the same range check, since the stored value is the answer number itself.
// The names built here must match those declared by the header's macro of the same name.
#define VORKAN_VOCE_AUDIT(X, voce)                                                                                     \
    int Converti##X##InCodice(int c) { return voce.InCodice(c); }                                                      \
    int ConvertiCodice##X(int m) { return voce.InCodice(m); }                                                          \
    QString GetDescrizione##X(int c) { return voce.Descrizione(c); }                                                   \
    int CalcolaPunteggio##X(int c) { return voce.Punteggio(c); }

VORKAN_VOCE_AUDIT(FrqCon, kAuditFrqCon)
VORKAN_VOCE_AUDIT(FrqGio, kAuditFrqGio)
VORKAN_VOCE_AUDIT(FrqSei, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FrqNonSme, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FrqNonNor, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FrqBerMat, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FrqSenCol, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FrqNonRic, kAuditFrequenza)
VORKAN_VOCE_AUDIT(FatMal, kAuditUltimoAnno)
VORKAN_VOCE_AUDIT(SugSmt, kAuditUltimoAnno)
VORKAN_VOCE_AUDIT(LivGam, kAuditLivGam)
VORKAN_VOCE_AUDIT(SegnoClinico, kAuditSegnoClinico)

#undef VORKAN_VOCE_AUDIT

} // namespace vorkan::core
