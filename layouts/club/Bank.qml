import QtQuick
import QtQuick.Layouts
import "../kit"

// See RaiseFinancesChairmanComponent.
Stack {
    id: bank
    property bool emergency: false

    Columns {
        visible: bank.emergency
        BankOffer { objectName: "fundraiser"; heading: qsTr("Bank.Fundraiser"); action: qsTr("Bank.Appeal"); border.color: Theme.caution }
        BankOffer { objectName: "injection"; heading: qsTr("Bank.Injection"); action: qsTr("Bank.Invest"); border.color: Theme.caution }
    }
    Columns {
        BankOffer { objectName: "overdraft"; heading: qsTr("Bank.Overdraft") }
        BankOffer { objectName: "shortLoan"; heading: qsTr("Bank.ShortLoan") }
        BankOffer { objectName: "longLoan"; heading: qsTr("Bank.LongLoan") }
        BankOffer { objectName: "loan"; heading: qsTr("Bank.Loan") }
    }
}
