/*
 * Calls functions of a loaded library by name, with arguments given as Value. bind stores how each
 * function is called, and call checks the arguments, resolves the address and hands both to that
 * binding.
 */
#include "platform/desktop/native_library.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace pdvex {

NativeLibrary::NativeLibrary(const QString& file) : library_(file) {
    if (!library_.load())
        throw Error(QString("無法載入程式庫 %1,請確認已安裝\n%2").arg(file, library_.errorString()));
}

NativeLibrary::~NativeLibrary() {
    library_.unload();
}

QStringList NativeLibrary::names() const {
    QStringList all;
    for (const auto& [name, binding] : bound_)
        all << name;
    return all;
}

int NativeLibrary::call(const QString& name, const std::vector<Value>& arguments) {
    const Binding& binding = bound_.at(name);
    // The binding indexes the arguments without a check of its own, so the count has to match
    // here.
    if (arguments.size() != binding.parameters)
        throw Error(QString("函數 %1 須有 %2 個參數").arg(name).arg(binding.parameters));
    const QFunctionPointer address = library_.resolve(qPrintable(name));
    if (!address)
        throw Error(QString("程式庫 %1 沒有函數 %2").arg(library_.fileName(), name));
    return binding.invoke(address, arguments);
}

// Both forms are made because the parameter's type picks one only later. The text pointer is valid
// just for the duration of the call.
NativeLibrary::Argument::Argument(const Value& value)
    : number_(int(value.number().toInt())), text_(toBig5(value.toString())) {}

} // namespace pdvex
