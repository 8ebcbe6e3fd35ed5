// The JavaScript half of the Interpreter (interpreter.h), which is `host` here.
(function (host, global) {
    const kEnvironment = 0;

    // Dates. There is one object for each day, so that == works as well as <; subtracting gives days.

    const days = Object.create(null);

    class Day {
        constructor(julianDay) {
            const utc = new Date((julianDay - 2440588) * 86400000);
            this.julianDay = julianDay;
            this.year = julianDay && utc.getUTCFullYear();
            this.month = julianDay && utc.getUTCMonth() + 1;
            this.day = julianDay && utc.getUTCDate();
            Object.freeze(this);
        }
        addDays(count) { return this.julianDay ? day(this.julianDay + Math.trunc(count)) : this; }
        toString() { return host.dateText(this.julianDay); }
        [Symbol.toPrimitive](hint) { return hint === "number" ? this.julianDay : this.toString(); }
    }

    function day(julianDay) {
        return days[julianDay] || (days[julianDay] = new Day(julianDay));
    }

    // Objects and functions of C++.

    const kNumber = Symbol();
    const objects = [];

    function object(number) {
        return objects[number] || (objects[number] = new Proxy({}, {
            get(target, name) {
                if (typeof name === "string")
                    return host.get(number, name.toLowerCase());
                return name === kNumber ? number : undefined;
            },
            set(target, name, value) {
                if (!host.set(number, name.toLowerCase(), value))
                    throw new Error("無法設定 " + name);
                return true;
            },
        }));
    }

    function method(number, name) {
        return (...values) => host.call(number, name, values);
    }

    // Variables. Code runs inside `with (variables)`, so every name that it has not declared comes here.

    const undeclared = Object.create(null); // made by plain assignment; by lower-case name
    const programs = [];                    // those that are running, the innermost first
    let probe = null;

    // Access to what a program declared under any spelling of the name, or null.
    function declaredIn(program, name) {
        if (!(name in program.declared)) {
            const spelling = (program.spellings[name] || []).find(word => isDeclared(program, word));
            program.declared[name] = spelling && program.evaluate(
                `({ get: () => ${spelling}, set: _value_ => { ${spelling} = _value_; } })`);
        }
        return program.declared[name];
    }

    function isDeclared(program, word) {
        const outcome = probe = { declared: true };
        try {
            program.evaluate(`(${word})`);
        } catch (error) {
            // Any other error comes from a `let` that has not been reached yet.
            outcome.declared = outcome.declared && !(error instanceof SyntaxError);
        }
        probe = null;
        return outcome.declared;
    }

    function declared(name) {
        for (let index = 0; index < programs.length; ++index) {
            const variable = declaredIn(programs[index], name);
            if (variable)
                return variable;
        }
        return null;
    }

    function find(name) {
        const variable = declared(name);
        if (variable)
            return variable.get();
        return name in undeclared ? undeclared[name] : host.get(kEnvironment, name);
    }

    function assign(name, value) {
        const variable = declared(name);
        if (variable)
            variable.set(value);
        else if (name in undeclared || host.get(kEnvironment, name) === undefined || !host.set(kEnvironment, name, value))
            undeclared[name] = value;
    }

    const variables = new Proxy({}, {
        has: () => true,
        get(target, name) {
            if (typeof name !== "string")
                return undefined;
            if (probe && name !== "eval")
                return probe.declared = false;
            if (global.hasOwnProperty(name))
                return global[name];
            const value = find(name.toLowerCase());
            if (value === undefined && !(name.toLowerCase() in undeclared))
                throw new Error("找不到 " + name);
            return value;
        },
        set(target, name, value) {
            assign(name.toLowerCase(), value);
            return true;
        },
    });

    function spellingsIn(text) {
        const spellings = Object.create(null);
        for (const word of text.match(/[A-Za-z_$\u4e00-\u9fff][\w$\u4e00-\u9fff]*/g) || []) {
            const known = spellings[word.toLowerCase()] || (spellings[word.toLowerCase()] = []);
            if (!known.includes(word) && !["this", "true", "false", "null", "arguments"].includes(word))
                known.push(word);
        }
        return spellings;
    }

    // What C++ invokes.

    const operations = {
        find,
        assign,
        evaluate: expression => expression.call(variables),
        apply: (callee, values) => callee(...values),
        run(code, text) {
            const program = { spellings: spellingsIn(text), declared: Object.create(null) };
            programs.unshift(program);
            try {
                code.call(variables).call(variables, evaluate => { program.evaluate = evaluate; });
            } finally {
                programs.shift();
            }
        },
    };

    // The result inside an array, or an object that holds what was thrown.
    function attempt(operation, first, second) {
        try {
            return [operations[operation](first, second)];
        } catch (thrown) {
            return { thrown };
        }
    }

    return { attempt, day, object, method, numberOf: value => value[kNumber] };
})
