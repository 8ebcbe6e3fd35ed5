/*
 * Drives COM objects by name through IDispatch. createAutomationObject() turns a class name into a
 * live object and wraps it; call(), object() and set() all go through invoke(), which lays out the
 * arguments, looks up the member and throws when COM reports a failure. An object obtained from
 * another is wrapped the same way, and each wrapper holds its own reference.
 */
#include "platform/desktop/automation.h"

#include "platform/values/error.h"

#ifdef Q_OS_WIN
#include <ole2.h>
#endif

namespace pdvex {

#ifdef Q_OS_WIN
namespace {

wchar_t* wide(const QString& text) {
    // No copy is made: the pointer is good only while the string lives unchanged.
    return reinterpret_cast<wchar_t*>(const_cast<ushort*>(text.utf16()));
}

/// Laid out as a VARIANT, so that a vector of them is an argument list.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    // A copy would free the same string, or release the same object, twice.
    Variant(const Variant&) = delete;
    ~Variant() { VariantClear(this); }

    // Needs a fresh Variant, since nothing held before is cleared. Kinds other than logicals and
    // numbers, dates among them, go as text.
    void hold(const Value& value) {
        if (value.kind() == Value::Kind::Logical) {
            vt = VT_BOOL;
            boolVal = value.logical() ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (value.kind() == Value::Kind::Number) {
            vt = VT_I4;
            lVal = LONG(value.number().toInt());
        } else {
            vt = VT_BSTR;
            bstrVal = SysAllocString(wide(value.toString()));
        }
    }
};

class DispatchObject : public AutomationObject {
public:
    /// Takes over the reference.
    explicit DispatchObject(IDispatch* dispatch) : dispatch_(dispatch) {}
    ~DispatchObject() override { dispatch_->Release(); }

    void call(const QString& method, const std::vector<Value>& arguments) override {
        // Takes whatever the method returns, so that its destructor frees it.
        Variant ignored;
        invoke(method, DISPATCH_METHOD, arguments, &ignored);
    }

    std::unique_ptr<AutomationObject> object(const QString& member,
                                             const std::vector<Value>& arguments) override {
        Variant result;
        // Both flags are given, so the caller need not know whether the member is a property or a
        // method.
        invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, &result);
        if (result.vt != VT_DISPATCH || !result.pdispVal)
            fail(member);
        // The Variant releases its own reference on return, so the new wrapper needs another.
        result.pdispVal->AddRef();
        return std::make_unique<DispatchObject>(result.pdispVal);
    }

    void set(const QString& property, const Value& value) override {
        invoke(property, DISPATCH_PROPERTYPUT, {value}, nullptr);
    }

private:
    [[noreturn]] static void fail(const QString& member) {
        throw Error(QString("外部程式無法執行 %1").arg(member));
    }

    void invoke(const QString& member, WORD kind, const std::vector<Value>& arguments, VARIANT* result) {
        // COM wants the arguments in reverse: of three, the first goes to index 2.
        std::vector<Variant> lastFirst(arguments.size());
        for (size_t i = 0; i < arguments.size(); ++i)
            lastFirst[arguments.size() - 1 - i].hold(arguments[i]);
        DISPID newValue = DISPID_PROPERTYPUT;
        const bool sets = kind == DISPATCH_PROPERTYPUT;
        // A property is set through one named argument, DISPID_PROPERTYPUT; other calls name none.
        DISPPARAMS parameters{lastFirst.data(), sets ? &newValue : nullptr, UINT(lastFirst.size()), sets};

        wchar_t* name = wide(member);
        DISPID id;
        if (FAILED(dispatch_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id)) ||
            FAILED(dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr,
                                     nullptr)))
            fail(member);
    }

    IDispatch* dispatch_;
};

} // namespace
#endif

std::unique_ptr<AutomationObject> createAutomationObject(const QString& className) {
#ifdef Q_OS_WIN
    CLSID id;
    void* created = nullptr; // Qt has initialised OLE on this thread
    if (SUCCEEDED(CLSIDFromProgID(wide(className), &id)) &&
        SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_IDispatch, &created)))
        return std::make_unique<DispatchObject>(static_cast<IDispatch*>(created));
#endif
    throw Error(QString("無法啟動 %1,請確認此電腦已安裝該程式").arg(className));
}

} // namespace pdvex
