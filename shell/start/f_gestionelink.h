#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

namespace vorkan::shell {

struct LinkIstituzionale {
    QString nome;
    QString indirizzo;
};
// The institutional web links of the links window, in their order.
QList<LinkIstituzionale> LinkIstituzionali();

// "Link": one row per link; a click on a row opens its address through the file opener.
class TF_GestioneLink : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneLink(QWidget *parent = nullptr);
    // Opens the address of the row.
    void ApriRiga(int riga);

    QTableWidget *ASG_Dati;
};

// The window, modal.
void ApriLink(QWidget *parent = nullptr);

} // namespace vorkan::shell
